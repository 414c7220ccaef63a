/*
 * Prints text through a text printer, as UTF-8 lines or as rows of character and attribute bytes,
 * and compares the whole output. Printed feeds the text in pieces of a chosen size, because state
 * such as the column or a pending CR must carry over from one piece to the next. Finish comes
 * after the last piece and before the flush.
 */
#include <string>

#include <gtest/gtest.h>

#include "print/TextPrinter.h"

namespace {

std::string Printed(std::string_view text, cli::OutputFormat format, std::size_t pieceSize) {
  std::string out;
  {
    print::OutputBuffer buffer([&](std::string_view bytes) { out += bytes; }, 256);
    print::TextPrinter printer(format, buffer);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    // pieceSize must not be zero, or the loop would not advance. Empty text makes no Print call at
    // all, only Finish.
    for (std::size_t at = 0; at < text.size(); at += pieceSize)
      printer.Print({bytes + at, std::min(pieceSize, text.size() - at)});
    printer.Finish();
    buffer.Flush();
  }
  return out;
}

TEST(TextPrinter, LinesTabsAndGlyphsAsTheTextViewHasThem) {
  // LF CR counts as two line ends, unlike CR LF. Tabs stop at every eighth column: after 7
  // characters one blank, after 8 eight.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"A\r\nB", "A\nB\n"},
      {"A\r\rB", "A\n\nB\n"},
      {"A\n\nB", "A\n\nB\n"},
      {"A\n\rB", "A\n\nB\n"},
      {"A\r\n", "A\n"},
      {"\nA", "\nA\n"},
      {"", ""},
      {"\tx", "        x\n"},
      {"1234567\tx\n12345678\tx", "1234567 x\n12345678        x\n"},
      {"\x1b[0m\x01\xB0\xFF", "\u2190[0m\u263A\u2591 \n"},
  };
  for (const auto& [text, expected] : cases) {
    // Fed whole and byte by byte: a CR LF split between pieces is one line end.
    EXPECT_EQ(Printed(text, cli::OutputFormat::Utf8, 4096), expected) << text;
    EXPECT_EQ(Printed(text, cli::OutputFormat::Utf8, 1), expected) << text;
  }
}

TEST(TextPrinter, CellsAreTheViewsRows) {
  // The tab at column 2 puts c in cell 8, byte 16.
  const std::string out = Printed("ab\tc\r\n" + std::string(100, 'x'), cli::OutputFormat::Bin, 7);
  ASSERT_EQ(out.size(), 2u * 160);
  EXPECT_EQ(out.substr(0, 6),
            "a\x0F"
            "b\x0F"
            " \x0F");
  EXPECT_EQ(out.substr(16, 2), "c\x0F");
  EXPECT_EQ(out.substr(18, 2), " \x0F");
  EXPECT_EQ(out.substr(158, 4),
            " \x0F"
            "x\x0F");
  EXPECT_EQ(out.substr(318, 2), "x\x0F") << "cut at 80 cells";

  // Every byte a line end, fed at once: the most a piece of text can make.
  std::string blankRows;
  for (int cell = 0; cell < 3000 * 80; ++cell) blankRows += " \x0F";
  EXPECT_EQ(Printed(std::string(3000, '\n'), cli::OutputFormat::Bin, 3000), blankRows);
}

}  // namespace
