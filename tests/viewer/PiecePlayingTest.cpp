#include <string>
#include <tuple>

#include "ViewTestSupport.h"
#include "ViewerParts.h"
#include "support/BinaryArt.h"
#include "viewer/PiecePlayer.h"

namespace {

constexpr uint8_t ScanEsc = 0x01, ScanSpace = 0x39, ScanPageDown = 0x51;
constexpr uint64_t Ms = 1000;

TEST(LineRateTest, CountsTenBitsAByteFromTheStart) {
  for (const auto& [elapsed, speed, bytes] : {
           std::tuple<uint64_t, uint16_t, int32_t>{0, 9600, 0},
           {1'000'000, 9600, 960},
           {1'000'000, 2400, 240},
           {1'000'000, 33600, 3360},
           {10'416, 9600, 9},  // a byte is 1041.7 microseconds: the tenth is not in yet
           {10'417, 9600, 10},
           {3'600'000'000'000, 33600, 2147483647},  // a thousand hours: the count stays whole
       }) {
    EXPECT_EQ(BytesOnTheLine(elapsed, speed), bytes) << elapsed << " us at " << speed;
  }
}

// A counter drawn over and over at the top left, ten bytes a step, then the
// lines below it: 96 steps a second at 9600 bit/s. Its finished picture is
// the last count and the lines.
std::string Counter(int steps, int lines) {
  std::string piece;
  for (int n = 0; n < steps; ++n) {
    const std::string count = std::to_string(n % 10000);
    piece += "\x1b[1;1H" + std::string(4 - count.size(), '0') + count;
  }
  return piece + "\r\n" + NumberedText(1, lines);
}

struct PiecePlayingTest : ::testing::Test {
  TestPc pc;
  ViewerParts app{pc};
  ScratchFolder folder;
  FileView fullView{pc.Services, app.Screen, app.Settings, app.Full};

  void SetUp() override {
    app.PrepareScreen();
    app.Settings.Speed = 9600;
  }
  void ViewPiece(const std::string& bytes) {
    fullView.ViewFile(folder.DosFile(pc.Machine, "ANIM.ANS", bytes), true);
  }
  // A terminal that reports no releases sends the press alone.
  void ScriptKey(uint8_t scanCode, uint8_t character, uint64_t atMicros) {
    pc.Host.PressKey(scanCode, character, 0, atMicros);
    if (pc.Host.ReportsReleases()) pc.Host.ReleaseKey(scanCode, atMicros + 50 * Ms);
  }
  std::string RowBefore(uint64_t atMicros, int row) {
    return Trimmed(FrameBefore(pc, atMicros).RowText(row));
  }
};

// The count on the screen follows the clock, a frame behind at most; the
// key that stops the playback shows the finished picture's first page, and
// does nothing more, whatever key it is; the page then pages at the line's
// speed as ever. The same on a terminal that reports no key releases.
TEST_F(PiecePlayingTest, AKeyStopsThePlaybackAndTheFinishedPicturePages) {
  for (const auto& [releases, scanCode, character] : {
           std::tuple<bool, uint8_t, uint8_t>{true, ScanSpace, ' '},
           {true, ScanPageDown, 0},
           {false, ScanPageDown, 0},
       }) {
    // The view reads from the terminal whether it reports releases when it
    // is made.
    pc.Host.SetReportsReleases(releases);
    FileView view{pc.Services, app.Screen, app.Settings, app.Full};
    const uint64_t start = pc.Clock.NowMicros();
    ScriptKey(scanCode, character, start + 1000 * Ms);
    ScriptKey(ScanPageDown, 0, start + 2000 * Ms);
    ScriptKey(ScanEsc, 0x1B, start + 6000 * Ms);
    view.ViewFile(folder.DosFile(pc.Machine, "ANIM.ANS", Counter(500, 60)), true);

    const int shown = std::stoi(RowBefore(start + 1000 * Ms, 0));
    EXPECT_LE(shown, 95) << "960 bytes in the first second";
    EXPECT_GE(shown, 93);
    EXPECT_EQ(RowBefore(start + 1000 * Ms, 1), "") << "the lines below have not come yet";
    EXPECT_EQ(RowBefore(start + 2000 * Ms, 0), "0499") << "the finished picture";
    EXPECT_EQ(RowBefore(start + 2000 * Ms, 24), "L24");
    EXPECT_EQ(RowBefore(start + 6000 * Ms, 0), "L25") << "PgDn after the stop";
    EXPECT_TRUE(pc.Host.ScriptDone());
  }
}

// Played to its end, the piece scrolled up as a terminal's screen does; its
// finished picture then shows from its top at once, not painted again at
// the line's pace.
TEST_F(PiecePlayingTest, APieceThatEndsGivesWayToItsFinishedPictureAtOnce) {
  const std::string piece = Counter(10, 30);
  const uint64_t start = pc.Clock.NowMicros();
  const uint64_t played = start + piece.size() * 10'000'000 / 9600 + 1;
  ScriptKey(ScanEsc, 0x1B, played + 100 * Ms);
  ViewPiece(piece);
  bool scrolled = false;
  for (const host::Frame& frame : pc.Host.Frames())
    scrolled = scrolled || (frame.AtMicros >= start && Trimmed(frame.RowText(0)) == "L07" &&
                            Trimmed(frame.RowText(23)) == "L30");
  EXPECT_TRUE(scrolled) << "seven rows past the bottom";
  EXPECT_EQ(RowBefore(played + 100 * Ms, 0), "0009");
  EXPECT_EQ(RowBefore(played + 100 * Ms, 24), "L24");
}

// Esc during the playback leaves the view at once, and a click once its
// button is up, with nothing of the view left behind.
TEST_F(PiecePlayingTest, EscOrAClickDuringThePlaybackLeavesTheView) {
  for (const bool click : {false, true}) {
    const uint64_t start = pc.Clock.NowMicros();
    if (click) {
      pc.Host.SetButtons(1, start + 500 * Ms);
      pc.Host.SetButtons(0, start + 900 * Ms);
    } else {
      ScriptKey(ScanEsc, 0x1B, start + 500 * Ms);
    }
    ViewPiece(Counter(100'000, 10));
    EXPECT_GE(pc.Clock.NowMicros(), start + (click ? 900 : 500) * Ms) << "click " << click;
    EXPECT_LT(pc.Clock.NowMicros(), start + 1000 * Ms) << "click " << click;
    EXPECT_TRUE(pc.Host.ScriptDone());
    EXPECT_FALSE(CellFileExists(pc.Dos));
    EXPECT_FALSE(app.Screen.HasSavedScreen());
  }
}

// Art the full reading shows as cells, and every piece of the classic
// reading, are painted as the line brings the finished cells, as always:
// the finished first row is there long before a playback would reach it.
TEST_F(PiecePlayingTest, OnlyTheFullReadingsStreamsArePlayed) {
  FileView classicView{pc.Services, app.Screen, app.Settings, app.Classic};
  XBinWriter xbin(80, 1);
  xbin.Data = BinaryText({{'x', 0x07}});
  // The classic reading knows no cursor moves: its counts stand in a row.
  std::string counts;
  for (int n = 0; n < 20; ++n) counts += "00" + std::string(n < 10 ? "0" : "") + std::to_string(n);
  for (const auto& [view, name, bytes, firstRow] : {
           std::tuple<FileView*, const char*, std::string, std::string>{&classicView, "ANIM.ANS",
                                                                        Counter(300, 1), counts},
           {&fullView, "ART.XB", xbin.Bytes(), "x"},
       }) {
    const uint64_t start = pc.Clock.NowMicros();
    ScriptKey(ScanEsc, 0x1B, start + 3000 * Ms);
    view->ViewFile(folder.DosFile(pc.Machine, name, bytes), true);
    EXPECT_EQ(RowBefore(start + 200 * Ms, 0), firstRow) << name;
  }
}

}  // namespace
