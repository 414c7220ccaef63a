#include <memory>
#include <string>
#include <vector>

#include "ansi/FullConversionFixture.h"

namespace {

// A piece drawn over time on a screen of four rows, and the screen after
// each of its steps: text, a move and an overwrite, a clear, lines that
// scroll past the bottom, a mark in the last cell, which scrolls as the
// cursor wraps, and a redraw in another colour over what scrolled.
struct Step {
  std::string Bytes;
  std::vector<std::string> Rows;  // trailing blanks left off
  bool EndsInSequence = false;
};
const std::string MarkedRow = "Five" + std::string(75, ' ') + "!";
const std::vector<Step> Animation = {
    {"Hello", {"Hello", "", "", ""}},
    {"\x1b[3;5HX", {"Hello", "", "    X", ""}},
    {"\x1b[1;1HJ", {"Jello", "", "    X", ""}},
    {"\x1b[2J", {"", "", "", ""}, true},
    {"One\r\nTwo\r\nThree\r\nFour\r\nFive", {"Two", "Three", "Four", "Five"}},
    {"\x1b[99;99H\x1b[1;33m!", {"Three", "Four", MarkedRow, ""}},
    {"\x1b[2;1H\x1b[44m\x1b[KDrawn", {"Three", "Drawn", MarkedRow, ""}},
};
constexpr int16_t ScreenRows = 4;

struct PiecePlaybackTest : FullConversionTest {
  std::unique_ptr<PiecePlayback> Open(std::string_view name, std::string_view bytes) {
    folder.Write(std::string(name), bytes);
    return full.OpenPlayback(name, settings, 80, ScreenRows);
  }
  static std::vector<std::string> RowsOf(const TerminalScreen& screen) {
    std::vector<std::string> rows;
    for (int32_t row = 0; row < screen.Rows(); ++row) {
      std::string text;
      const std::span<const uint8_t> cells = screen.Row(row);
      for (std::size_t i = 0; i < cells.size(); i += 2) text += static_cast<char>(cells[i]);
      rows.push_back(text.erase(text.find_last_not_of(' ') + 1));
    }
    return rows;
  }
};

TEST_F(PiecePlaybackTest, ShowsTheScreenAsTheBytesArrive) {
  std::string piece;
  for (const Step& step : Animation) piece += step.Bytes;
  const std::unique_ptr<PiecePlayback> playback = Open("ANIM.ANS", piece);
  ASSERT_NE(playback, nullptr);
  EXPECT_EQ(playback->Screen().Columns(), 80);
  int32_t count = 0;
  for (const Step& step : Animation) {
    count += static_cast<int32_t>(step.Bytes.size());
    // Up to the step's last byte but one: a sequence started before the
    // count is taken whole, text is not.
    EXPECT_TRUE(playback->PlayTo(count - 1));
    EXPECT_EQ(RowsOf(playback->Screen()) == step.Rows, step.EndsInSequence) << step.Bytes;
    EXPECT_EQ(playback->PlayTo(count), count < static_cast<int32_t>(piece.size()));
    EXPECT_EQ(RowsOf(playback->Screen()), step.Rows) << "after " << step.Bytes;
  }
  EXPECT_FALSE(playback->PlayTo(count + 100));
  // The bright yellow of the mark, and the erased row in the colours of
  // its time.
  EXPECT_EQ(playback->Screen().Row(2)[79 * 2 + 1], 0x0E);
  EXPECT_EQ(playback->Screen().Row(1)[79 * 2 + 1] >> 4, 1);

  // The finished picture is the one that never scrolled.
  ConvertFull(piece);
  EXPECT_EQ(Rows()[0], "One");
}

TEST_F(PiecePlaybackTest, ThePlaybackEndsWithTheText) {
  // Its record, and what follows an end-of-text mark, are no part of it.
  const std::unique_ptr<PiecePlayback> marked = Open("MARKED.ANS",
                                                     "Seen\x1a"
                                                     "Unseen");
  ASSERT_NE(marked, nullptr);
  EXPECT_FALSE(marked->PlayTo(100));
  EXPECT_EQ(RowsOf(marked->Screen())[0], "Seen");
  const std::unique_ptr<PiecePlayback> recorded = Open("RECORD.ANS", "Art" + CharacterSauce(1, 40));
  ASSERT_NE(recorded, nullptr);
  EXPECT_EQ(recorded->Screen().Columns(), 40);
  EXPECT_FALSE(recorded->PlayTo(1000));
  EXPECT_EQ(RowsOf(recorded->Screen())[0], "Art");
}

// A piece wider than the screen plays on its own width: the cursor wraps at
// its last column, and what it draws beyond the screen's is not kept.
TEST_F(PiecePlaybackTest, AWidePiecePlaysOnItsWidthAndKeepsTheScreensColumns) {
  const std::unique_ptr<PiecePlayback> wide =
      Open("WIDE.ANS", "A\x1b[1;100HB" + std::string(100, 'x') + CharacterSauce(1, 160));
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->Screen().Columns(), 80);
  EXPECT_FALSE(wide->PlayTo(1000));
  EXPECT_EQ(RowsOf(wide->Screen()), (std::vector<std::string>{"A", std::string(40, 'x'), "", ""}));

  // However wide a screen is asked for, it keeps what one heap block holds.
  folder.Write("HUGE.ANS", "x" + CharacterSauce(1, 1024));
  const std::unique_ptr<PiecePlayback> huge = full.OpenPlayback("HUGE.ANS", settings, 1024, 50);
  ASSERT_NE(huge, nullptr);
  EXPECT_EQ(huge->Screen().Columns(), 65528 / (50 * 2));
  EXPECT_FALSE(huge->PlayTo(100));
}

// The commands that move cells about on the screen, played onto a screen
// that holds the whole piece, leave the cells of its finished picture.
TEST_F(PiecePlaybackTest, AreasInsertsAndDeletesPlayAsTheyDraw) {
  const std::string digits =
      "\x16\x01\x07"
      "11111\r\n22222\r\n33333\x16\x08\x01\x02";
  const std::string pieces[] = {
      digits + "\x16\x09xy",                    // insert mode
      digits + "\x16\x0A\x01\x01\x02\x03\x03",  // an area scrolled up
      digits + "\x16\x0B\x01\x01\x01\x03\x05",  // and down
      digits + "\x16\x0D\x4E#\x02\x02",         // an area filled
      digits + "\x16\x0E\x16\x0E",              // characters deleted
  };
  for (const std::string& piece : pieces) {
    const std::unique_ptr<PiecePlayback> playback = Open("AREAS.AVT", piece);
    ASSERT_NE(playback, nullptr);
    EXPECT_FALSE(playback->PlayTo(static_cast<int32_t>(piece.size())));
    ConvertFull(piece);
    std::vector<std::string> finished = Rows();
    finished.resize(ScreenRows);
    EXPECT_EQ(RowsOf(playback->Screen()), finished) << piece;
  }
}

TEST_F(PiecePlaybackTest, OnlyTheFullReadingPlaysAndOnlyStreamsOfBytes) {
  folder.Write("ART.ANS", "Hello");
  EXPECT_EQ(interpreter.OpenPlayback("ART.ANS", settings, 80, ScreenRows), nullptr) << "classic";
  EXPECT_EQ(Open("ART.BIN", std::string(320, 'x')), nullptr) << "binary cells";
  EXPECT_EQ(full.OpenPlayback("GONE.ANS", settings, 80, ScreenRows), nullptr) << "no such file";
}

}  // namespace
