/*
 * Feeds short ANSI byte strings to the converter and checks the cells it writes: where characters
 * land, how far tabs reach, which attribute each cell gets and what the view modes make of it.
 * Convert runs a source, then Text, CellCount and AttrAt report on its cells, 80 to a line. The
 * tables push many sources through one fixture, so a conversion has to start without the cursor,
 * colours or flags left by the one before.
 */
#include <string>

#include "ansi/ConversionFixture.h"

namespace {

const std::string Esc = "\x1b";

struct LayoutCase {
  const char* What;
  std::string Source;
  std::string Cells;  // the characters of every cell, blanks included
};

// Where the characters land: line breaks, completion, moves, tabs, the end.
TEST_F(ConversionTest, PlacesCharactersOnTheCanvas) {
  // Counted from 0, the cursor is at cell 2 * 80 + 1 = 161. Up one goes to 81 and puts Z behind B;
  // up five would go to 161 - 400 = -239, so the move is dropped and Z follows C.
  const std::string abc = "A\r\nB\r\nC";  // cursor ends on line 3, column 2
  // The cases around 32768 and 65536 expect counts to wrap as signed 16-bit numbers. 65535 is -1,
  // so forward by it steps from cell 2 back to cell 1 and Z replaces B. 32768 is -32768 and stays
  // so when negated, which leads before cell 0 in both directions.
  const LayoutCase cases[] = {
      {"line break and completion", "AB\r\nC", Line("AB") + Line("C")},
      {"empty file", "", ""},
      {"only a reset", Esc + "[0m", ""},
      {"text without a line break", "end", Line("end")},
      {"ctrl-z hides what follows", "Hi\x1a" + Esc + "[1mSAUCE00 title", Line("Hi")},
      {"ctrl-z as a final byte is used up",
       Esc + "[\x1a"
             "A",
       Line("A")},
      {"ctrl-z after a carriage return is skipped",
       "\r\x1a"
       "A",
       Line("") + Line("A")},
      {"unsupported sequences do nothing",
       Esc + "[2J" + Esc + "[10;5H" + Esc + "[K" + Esc + "[s" + Esc + "[uX" + Esc + "[7h" + Esc +
           "[3a",
       Line("X")},
      {"up one", abc + Esc + "[AZ", Line("A") + Line("BZ") + Line("C")},
      {"up zero", abc + Esc + "[0AZ", Line("A") + Line("B") + Line("CZ")},
      {"up with a semicolon is one", abc + Esc + "[1;5AZ", Line("A") + Line("BZ") + Line("C")},
      {"up two", abc + Esc + "[2AZ", Line("AZ") + Line("B") + Line("C")},
      {"up before cell 0 is dropped", abc + Esc + "[5AZ", Line("A") + Line("B") + Line("CZ")},
      {"count of 65536 is 0", abc + Esc + "[65536AZ", Line("A") + Line("B") + Line("CZ")},
      {"count of 65537 is 1", abc + Esc + "[65537AZ", Line("A") + Line("BZ") + Line("C")},
      {"count beyond 32 bits is 1", abc + Esc + "[3000000000AZ",
       Line("A") + Line("BZ") + Line("C")},
      {"digits past the twentieth are dropped", abc + Esc + "[000000000000000000001AZ",
       Line("A") + Line("B") + Line("CZ")},
      {"count of 65535 forward is one back", "AB" + Esc + "[65535CZ", Line("AZ")},
      {"count of 65535 back is one forward", "AB" + Esc + "[65535DZ", Line("AB Z")},
      {"count of 65535 down is one up", abc + Esc + "[65535BZ", Line("A") + Line("BZ") + Line("C")},
      {"count of 32768 forward is dropped", "AB" + Esc + "[32768CZ", Line("ABZ")},
      {"count of 32768 back stays back and is dropped", "AB" + Esc + "[32768DZ", Line("ABZ")},
      {"down at the end keeps the column", "AB" + Esc + "[3BC",
       Line("AB") + Line("") + Line("") + Line("  C")},
      {"back across a line start", "A\r\n" + Esc + "[1DZ", "A" + std::string(78, ' ') + "Z"},
      {"forward past the end fills", Esc + "[81CZ", Line("") + Line(" Z")},
      {"forward from behind the end fills the rest",
       "0123456789ABCDEFGHIJ" + Esc + "[10D" + Esc + "[15CZ", Line("0123456789ABCDEFGHIJ     Z")},
      {"overwrite above, then a line break only moves", "1\r\n2\r\n3" + Esc + "[2AX\r\nY",
       Line("1X") + Line("Y") + Line("3")},
      {"ends behind the end: the last line is completed", "12345" + Esc + "[3DX", Line("12X45")},
      {"escape with another byte than a bracket", Esc + "(2CZ", Line("  Z")},
      {"question mark ends the sequence", Esc + "[?7h", Line("7h")},
      {"a lone line feed is a cell", "A\nB", Line("A\nB")},
      {"cr cr lf", "\r\r\nA", Line("") + Line("\nA")},
      {"cr swallows the next character", "\rXA", Line("") + Line("A")},
      {"cr as the last byte", "AB\r", Line("AB")},
      {"cr at column 1 makes an empty line", "A\r\n\r\nB", Line("A") + Line("") + Line("B")},
      {"escape as the last byte", "AB" + Esc, Line("AB")},
      {"escape and bracket as the last bytes", "AB" + Esc + "[", Line("AB")},
      {"parameters run up to the end", "AB" + Esc + "[12;3", Line("AB")},
      {"tab at column 1", "\tX", Line("        X")},
      {"tab at column 80", std::string(79, '.') + "\tX", std::string(79, '.') + " " + Line("X")},
  };
  for (const LayoutCase& c : cases) {
    Convert(c.Source);
    EXPECT_EQ(Text(), c.Cells) << c.What;
    EXPECT_EQ(conversion.CellCount, CellCount()) << c.What;
    // The cursor may equal EndPos, the cell behind the last one, but must not lie before cell 0 or
    // beyond the end, even after a dropped move.
    EXPECT_LE(0, interpreter.State().CursorPos) << c.What;
    EXPECT_LE(interpreter.State().CursorPos, interpreter.State().EndPos) << c.What;
  }
}

TEST_F(ConversionTest, TabsReachTheNextStopFromEveryColumn) {
  for (int column = 1; column <= 80; ++column) {
    Convert(std::string(column - 1, '.') + "\tX");
    // Columns count from 1, cells from 0. Column 1 gives (0 / 8 + 1) * 8 = 8, column 8 gives 8
    // too, after a single blank, and column 80 gives 80, the first cell of the next line.
    const std::size_t stop = static_cast<std::size_t>((column - 1) / 8 + 1) * 8;
    EXPECT_EQ(Text().find('X'), stop) << "column " << column;
  }
}

struct AttributeCase {
  const char* What;
  std::string Source;  // the cell of interest is the first X
  uint8_t Attribute;
};

TEST_F(ConversionTest, ComposesEachCellFromTheColoursItWasWrittenWith) {
  // The attribute byte numbers colours with red and blue swapped against ANSI: 34;43 is 4 on 3,
  // stored as 1 on 6, or 0x61. Bright adds 8, so red becomes 4 + 8 = 0x0C, and the starting 0x0F
  // becomes 15 + 8 = 23 = 0x17, which reaches into the background.
  const AttributeCase cases[] = {
      {"before any colour", "X", 0x0F},
      {"bright before any colour", Esc + "[1mX", 0x17},
      {"empty list is no reset", Esc + "[1m" + Esc + "[mX", 0x17},
      {"leading zero does nothing", Esc + "[01mX", 0x0F},
      {"bright red", Esc + "[1;31mX", 0x0C},
      {"reset after bright", Esc + "[1;0mX", 0x07},
      {"bright after reset", Esc + "[0;1mX", 0x0F},
      {"foreground 9", Esc + "[39mX", 0x09},
      {"background 9", Esc + "[49mX", 0x9F},
      {"every colour digit", Esc + "[30;41mX", 0x40},
      {"blue on yellow", Esc + "[34;43mX", 0x61},
      {"cyan", Esc + "[36mX", 0x03},
      {"blink through another byte than a bracket", Esc + "(5mX", 0x8F},
      {"only reset clears the flags", Esc + "[1;5m" + Esc + "[32mX", 0x8A},
      {"three digits and single digits do nothing", Esc + "[32;44m" + Esc + "[333;4;2;3mX", 0x12},
      {"semicolons alone do nothing", Esc + "[;;mX", 0x0F},
  };
  for (const AttributeCase& c : cases) {
    Convert(c.Source);
    EXPECT_EQ(AttrAt(Text().find('X')), c.Attribute) << c.What;
  }
}

TEST_F(ConversionTest, FillBlanksHaveNoColourButKeepTheFlags) {
  // Blink is 0x80 and bright 0x08, so blanks without colours still come out as 0x88. X, two
  // blanks, Y and 76 blanks fill the first line, which makes Z cell 80 and W cell 81.
  Convert(Esc + "[1;5;31;44mX" + Esc + "[2CY\r\nZ" + Esc + "[0mW");
  EXPECT_EQ(AttrAt(0), 0x9C);  // X: bright red on blue, blinking
  EXPECT_EQ(AttrAt(1), 0x88);  // the blanks of the move
  EXPECT_EQ(AttrAt(2), 0x88);
  EXPECT_EQ(AttrAt(3), 0x9C);   // Y: the colours came back
  EXPECT_EQ(AttrAt(4), 0x88);   // the blanks of the line break
  EXPECT_EQ(AttrAt(81), 0x07);  // W after the reset
  EXPECT_EQ(AttrAt(82), 0x00);  // the blanks completing the last line
}

// Unlike the blanks of a move, those of a tab are coloured like text: 33 gives foreground 6, 44
// gives background 1.
TEST_F(ConversionTest, TabBlanksCarryTheCurrentColours) {
  Convert(Esc + "[33;44m\tX");
  for (int cell = 0; cell < 8; ++cell) EXPECT_EQ(AttrAt(cell), 0x16) << cell;
}

TEST_F(ConversionTest, AppliesTheViewModeWhileConverting) {
  const std::string source = Esc + "[31;44mX";
  const std::pair<int16_t, uint8_t> modes[] = {{ViewerSettings::Grayscale, 0x88},
                                               {ViewerSettings::Ascii, 0x0F},
                                               {ViewerSettings::Negative, 0xF0},
                                               {1, 0x14}};
  // The source is red on blue, 0x14, which mode 1 leaves as it is. The mode is set before Convert
  // because it shapes the attributes written to the cells.
  for (const auto& [mode, attribute] : modes) {
    settings.ViewMode = mode;
    Convert(source);
    EXPECT_EQ(AttrAt(0), attribute) << "mode " << mode;
  }
}

}  // namespace
