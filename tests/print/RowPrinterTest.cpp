/*
 * Builds rows of character and attribute bytes, prints each through a row printer into a string
 * and compares the exact escape sequences and UTF-8 text. Cells makes the row, and Printed wires
 * buffer and printer together and returns what came out. A table covers colour depths, blinking,
 * blanks and glyphs. Two further tests cover the length bound and a palette other than the
 * default.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "print/RowPrinter.h"

namespace {

using cli::ColourDepth;

// Cells from (character, attribute) pairs.
std::vector<uint8_t> Cells(std::initializer_list<std::pair<uint8_t, uint8_t>> pairs,
                           std::size_t width = 0) {
  std::vector<uint8_t> cells;
  for (const auto& [character, attribute] : pairs) {
    cells.push_back(character);
    cells.push_back(attribute);
  }
  // Pads with zero cells (character 0, attribute 0) and never cuts: two pairs at width 80 give 4
  // bytes and then 156 zeros, while width 0 leaves the pairs as they are.
  cells.resize(std::max(cells.size(), 2 * width), 0);
  return cells;
}

// The lambda appends to out by reference, so out is declared outside the block and outlives the
// buffer. It is read only after Flush.
std::string Printed(const std::vector<uint8_t>& row, ColourDepth depth, bool bright) {
  std::string out;
  {
    print::OutputBuffer buffer([&](std::string_view bytes) { out += bytes; }, 64);
    print::RowPrinter(depth, bright).PrintRow(row, buffer);
    buffer.Flush();
  }
  return out;
}

struct Case {
  const char* What;
  std::vector<uint8_t> Row;
  ColourDepth Depth;
  bool Bright;
  std::string_view Expected;
};

TEST(RowPrinter, PrintsCellsAsGlyphsAndColours) {
  // VGA and ANSI number red and blue the other way round, so attribute 0x1E (foreground 14,
  // background 1) becomes 93;44. The top attribute bit means blinking (5) when Bright is false and
  // a bright background when it is true: 0x84 gives 5;31;40 or 31;100.
  const Case cases[] = {
      {"24-bit, trailing blanks on black left out", Cells({{'A', 0x07}, {'B', 0x07}}, 80),
       ColourDepth::TrueColour, false, "\x1b[38;2;170;170;170;48;2;0;0;0mAB\x1b[0m\n"},
      {"256 colours", Cells({{'A', 0x04}}), ColourDepth::Xterm256, false,
       "\x1b[38;5;124;48;5;16mA\x1b[0m\n"},
      {"16 colours, bright foreground", Cells({{'A', 0x1E}}), ColourDepth::Ansi16, false,
       "\x1b[93;44mA\x1b[0m\n"},
      {"blinking, and back", Cells({{'X', 0x84}, {'Y', 0x04}}), ColourDepth::Ansi16, false,
       "\x1b[5;31;40mX\x1b[25mY\x1b[0m\n"},
      {"bright background instead", Cells({{'X', 0x84}, {'Y', 0xF0}}), ColourDepth::Ansi16, true,
       "\x1b[31;100mX\x1b[30;107mY\x1b[0m\n"},
      {"bright background in 24-bit", Cells({{'X', 0x9F}}), ColourDepth::TrueColour, true,
       "\x1b[38;2;255;255;255;48;2;85;85;255mX\x1b[0m\n"},
      {"a blank changes only the background",
       Cells({{'A', 0x1F}, {' ', 0x10}, {' ', 0x2C}, {'B', 0x1F}}), ColourDepth::Ansi16, false,
       "\x1b[97;44mA \x1b[42m \x1b[44mB\x1b[0m\n"},
      {"a blinking blank does not blink", Cells({{'A', 0x07}, {' ', 0x80}, {'B', 0x07}}),
       ColourDepth::Ansi16, false, "\x1b[37;40mA B\x1b[0m\n"},
      {"a trailing blank with a background stays", Cells({{'A', 0x07}, {0, 0x70}}, 80),
       ColourDepth::Ansi16, false, "\x1b[37;40mA\x1b[47m \x1b[0m\n"},
      {"a blinking trailing blank on black goes", Cells({{'A', 0x07}, {' ', 0x8F}}, 80),
       ColourDepth::Ansi16, false, "\x1b[37;40mA\x1b[0m\n"},
      {"glyphs as the screen shows them",
       Cells({{0xDB, 0x07}, {0x01, 0x07}, {0xFF, 0x07}, {'x', 7}}), ColourDepth::Ansi16, false,
       "\x1b[37;40m\u2588\u263A x\x1b[0m\n"},
      {"a control code is a glyph, never a control", Cells({{0x1B, 0x07}, {0x0A, 0x07}}),
       ColourDepth::Ansi16, false, "\x1b[37;40m\u2190\u25D9\x1b[0m\n"},
      {"an empty row", Cells({}, 80), ColourDepth::TrueColour, false, "\x1b[0m\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Printed(c.Row, c.Depth, c.Bright), c.Expected) << c.What;
}

TEST(RowPrinter, AWholeRowOfTheLongestChangesFits) {
  std::vector<uint8_t> row;
  for (int i = 0; i < 80; ++i) {
    row.push_back('A');
    row.push_back(i % 2 ? 0xFF : 0x8F);  // every cell a new pen, blink on and off
  }
  const std::string out = Printed(row, ColourDepth::TrueColour, false);
  // This only bounds the length from above, so a row cut short would pass. The next check catches
  // that by asking for the last cell, the reset and the line end.
  EXPECT_LE(out.size(), print::RowPrinter::LongestRow(80));
  EXPECT_TRUE(out.ends_with("A\x1b[0m\n"));
}

}  // namespace

namespace {

// Attribute 0x0E uses the two replaced entries, 14 and 0. In 24-bit colour they come out
// unchanged. In 16 colours the RGB value decides, not the index: the orange becomes 91, where
// entry 14 of the default palette gives 93.
TEST(RowPrinter, PrintsAPiecesOwnColours) {
  std::array<pc::Rgb, 16> colours = pc::VgaPalette;
  colours[0] = {10, 20, 30};
  colours[0x0E] = {250, 120, 10};
  const std::vector<uint8_t> row = Cells({{'A', 0x0E}});
  const auto printed = [&](ColourDepth depth) {
    std::string out;
    print::OutputBuffer buffer([&](std::string_view bytes) { out += bytes; }, 64);
    print::RowPrinter(depth, false, colours).PrintRow(row, buffer);
    buffer.Flush();
    return out;
  };
  EXPECT_EQ(printed(ColourDepth::TrueColour), "\x1b[38;2;250;120;10;48;2;10;20;30mA\x1b[0m\n");
  EXPECT_EQ(printed(ColourDepth::Ansi16), "\x1b[91;40mA\x1b[0m\n");
}

}  // namespace
