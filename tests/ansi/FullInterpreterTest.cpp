/*
 * Runs the full interpreter on short pictures and checks the cells, the row width and the bright
 * background switch that come out. ConvertFull saves the bytes as a file, converts it, requires
 * success and reads the cells back; Rows, Text, AttrAt and result then describe that picture until
 * the next call. Settings keep what a test puts there. Beyond the rules themselves, the tests
 * cover pictures that ask for too much writing, make no cells or cannot be opened.
 */
#include <string>
#include <vector>

#include "ansi/FullConversionFixture.h"

namespace {

using RowTexts = std::vector<std::string>;

struct TextCase {
  const char* rule;
  std::string input;
  // Rows cuts trailing blanks but keeps blank rows, so {"A", ""} and {"A"} are different canvases.
  RowTexts rows;
};

TEST_F(FullConversionTest, PlacesTheCharactersOnTheGrid) {
  const std::string fullRow(80, 'x');
  const std::string comment = "COMNT" + std::string(64, 'c');
  // Some literals are split after a hex escape because it would take in a following hex digit such
  // as B or c. The moves by one trace like this: after AB the cursor is in column 3, D and 0D
  // bring it to column 1, X replaces A, C passes over B, and Y lands in column 3, giving XBY.
  const TextCase cases[] = {
      {"CR LF breaks the line", "AB\r\nC", {"AB", "C"}},
      {"LF alone breaks the line", "A\nB", {"A", "B"}},
      {"CR CR LF is one break", "A\r\r\nB", {"A", "B"}},
      {"CR goes to column 1 and skips nothing", "ABC\rX", {"XBC"}},
      {"text wraps past the last column", fullRow + "y", {fullRow, "y"}},
      {"a full line then CR LF leaves a blank line", fullRow + "\r\nB", {fullRow, "", "B"}},
      {"tab to the next stop", "A\tB\t\tC", {"A       B               C"}},
      {"control bytes are cells",
       "A\x01\x03"
       "B",
       {"A\x01\x03"
        "B"}},
      {"Ctrl-Z ends the text",
       "A\x1a"
       "B",
       {"A"}},
      {"a metadata record ends the text without Ctrl-Z", "A" + SauceRecord("T", "A"), {"A"}},
      {"its comment block too", "A" + comment + CharacterSauce(1, 80, 0, 1), {"A"}},
      {"an unknown sequence is dropped whole", "A\x1b[?7h\x1b[=5lB\x1b[1$zC", {"ABC"}},
      {"OSC up to BEL or ESC \\ is dropped",
       "A\x1b]0;t\x07"
       "B\x1b]2;t\x1b\\C",
       {"ABC"}},
      {"other escapes drop two bytes",
       "A\x1b"
       "cB\x1b(C",
       {"ABC"}},
      {"a sequence cut off by the end is dropped", "A\x1b[12", {"A"}},
      {"a sequence broken off by a control byte",
       "A\x1b[1\x01"
       "B",
       {"A\x01"
        "B"}},
      {"down grows the canvas", "\x1b[3BX", {"", "", "", "X"}},
      {"up stops at row 1", "A\r\n\x1b[5AX", {"X"}},
      {"back stops at column 1", "AB\x1b[9DX", {"XB"}},
      {"forward stops at the last column", "\x1b[200CX", {std::string(79, ' ') + "X"}},
      {"empty or 0 moves by one", "AB\x1b[D\x1b[0DX\x1b[CY", {"XBY"}},
      {"H positions at row;column", "\x1b[2;5HX\x1b[HY", {"Y", "    X"}},
      {"f too, empty parts mean 1", "\x1b[;3fX\x1b[2fY", {"  X", "Y"}},
      {"s and u save and restore", "AB\x1b[sCD\x1b[uX", {"ABXD"}},
      {"ESC 7 and ESC 8 too",
       "AB\x1b"
       "7CD\x1b"
       "8X",
       {"ABXD"}},
      {"2J empties the canvas and homes", "ABC\r\nDEF\x1b[2JX", {"X"}},
      {"J erases to the end", "ABC\r\nDEF\x1b[1;2H\x1b[J", {"A", ""}},
      {"1J erases from the start", "ABC\r\nDEF\x1b[2;2H\x1b[1J", {"", "  F"}},
      {"K erases to the end of the line", "ABCDEF\x1b[1;3H\x1b[K", {"AB"}},
      {"1K from its start", "ABCDEF\x1b[1;3H\x1b[1K", {"   DEF"}},
      {"2K all of it", "ABCDEF\r\nG\x1b[1;3H\x1b[2K", {"", "G"}},
  };
  for (const TextCase& c : cases) {
    ConvertFull(c.input);
    EXPECT_EQ(Rows(), c.rows) << c.rule;
  }
}

struct AttributeCase {
  const char* rule;
  std::string input;  // the cell checked is the first "A"
  uint8_t attr;
};

TEST_F(FullConversionTest, ColoursTheCells) {
  // An empty rule continues the one above it. In 7;1;34 bright blue is 1 + 8 = 9, and reversing
  // makes it the background, with its 8 in bit 7: 0x10 + 0x80 = 0x90. In 48;2;0;0;170;31 the
  // colour takes five numbers, then 31 sets the foreground, giving 0x14.
  const AttributeCase cases[] = {
      {"text starts light grey on black", "A", 0x07},
      {"1 is bright, in either order", "\x1b[1;31mA", 0x0C},
      {"", "\x1b[31;1mA", 0x0C},
      {"2 and 22 are normal intensity", "\x1b[1;2mA", 0x07},
      {"", "\x1b[1;22mA", 0x07},
      {"5 and 6 blink, 25 stops it", "\x1b[5mA", 0x87},
      {"", "\x1b[6mA", 0x87},
      {"", "\x1b[5;25mA", 0x07},
      {"7 reverses when composed", "\x1b[7mA", 0x70},
      {"", "\x1b[7;1;34mA", 0x90},
      {"", "\x1b[7;27mA", 0x07},
      {"39 and 49 are the defaults", "\x1b[32;44;39;49mA", 0x07},
      {"90-97 are bright foregrounds", "\x1b[91mA", 0x0C},
      {"100-107 bright backgrounds", "\x1b[104mA", 0x97},
      {"0 resets", "\x1b[1;5;7;31;44m\x1b[0mA", 0x07},
      {"empty resets", "\x1b[1;31m\x1b[mA", 0x07},
      {"38;5 first sixteen directly", "\x1b[38;5;9mA", 0x0C},
      {"", "\x1b[38:5:4mA", 0x01},
      {"48;5", "\x1b[48;5;2mA", 0x27},
      {"38;5 beyond sixteen: the nearest", "\x1b[38;5;226mA", 0x0E},
      {"38;2 the nearest", "\x1b[38;2;250;250;90mA", 0x0E},
      {"", "\x1b[38:2::250:250:90mA", 0x0E},
      {"48;2 then more", "\x1b[48;2;0;0;170;31mA", 0x14},
      {"t: 1 foreground", "\x1b[1;170;0;0tA", 0x04},
      {"t: 0 background", "\x1b[0;0;0;170tA", 0x17},
      {"tab blanks carry the colours", "\x1b[44m\tA", 0x17},
  };
  for (const AttributeCase& c : cases) {
    ConvertFull(c.input);
    // Leaves the escape byte out of the message. substr(1) needs at least one byte of input, which
    // the plain "A" still has.
    EXPECT_EQ(AttrAt(Text().find('A')), c.attr) << c.rule << " " << c.input.substr(1);
  }
}

TEST_F(FullConversionTest, BlanksAreInTheRightBackground) {
  // K fills row 1 in blue, 3B goes down to row 4 without writing, and 1K erases just the first
  // cell there in red, which brings rows 2 and 3 into being in black.
  ConvertFull("\x1b[44m\x1b[K\x1b[3B\x1b[41m\x1b[1K");
  ASSERT_EQ(CellCount(), 4 * 80);
  EXPECT_EQ(AttrAt(79), 0x10);  // erased: the current background
  EXPECT_EQ(AttrAt(80), 0x00);  // grown: black
  EXPECT_EQ(AttrAt(3 * 80), 0x40);
  ConvertFull("\x1b[5;44m\x1b[K");
  EXPECT_EQ(AttrAt(0), 0x10);  // blinking is not a background
}

TEST_F(FullConversionTest, TakesWidthAndColoursFromTheRecord) {
  ConvertFull(std::string(41, 'x') + "\x1a" + CharacterSauce(1, 40));
  EXPECT_EQ(result.LineWidth, 40);
  EXPECT_EQ(Rows(), (RowTexts{std::string(40, 'x'), "x"}));
  EXPECT_FALSE(result.BrightBackgrounds);

  ConvertFull("x" + CharacterSauce(1, 160, 1));
  EXPECT_EQ(result.LineWidth, 160);
  EXPECT_EQ(result.CellCount, 160);
  EXPECT_TRUE(result.BrightBackgrounds);

  // No width, a width in pixels, a width beyond belief: 80.
  for (const std::string& record :
       {CharacterSauce(1, 0), CharacterSauce(3, 640), CharacterSauce(1, 30000)}) {
    ConvertFull("x" + record);
    EXPECT_EQ(result.LineWidth, 80);
  }
}

TEST_F(FullConversionTest, SwitchesToBrightBackgroundsAndBack) {
  ConvertFull("\x1b[?33hA");
  EXPECT_TRUE(result.BrightBackgrounds);
  ConvertFull("\x1b[?33h\x1b[?33lA");
  EXPECT_FALSE(result.BrightBackgrounds);
  // The record sets the flag and the sequence clears it, so the sequence has the last word.
  ConvertFull("\x1b[?33lA" + CharacterSauce(1, 80, 1));
  EXPECT_FALSE(result.BrightBackgrounds);
}

// A piece in bright backgrounds composes as with extended colours on, which
// only the grey view tells apart: a bright black background is dark grey
// there, where a blinking one is black. A switch after the first cells
// counts for them too.
TEST_F(FullConversionTest, TheGreyViewOfAPieceInBrightBackgroundsHasExtendedColours) {
  settings.ViewMode = ViewerSettings::Grayscale;
  struct Case {
    std::string picture;
    uint8_t attr;
  };
  const Case cases[] = {
      {"\x1b[100mAB", 0x07},
      {"\x1b[?33h\x1b[100mAB", 0x87},
      {"\x1b[100mAB" + CharacterSauce(1, 80, 1), 0x87},
      {"\x1b[100mA\x1b[?33hB", 0x87},
      {"\x1b[100mA\x1b[?33lB" + CharacterSauce(1, 80, 1), 0x07},
  };
  for (const Case& c : cases) {
    ConvertFull(c.picture);
    EXPECT_EQ(AttrAt(0), c.attr) << c.picture;
    // B is checked beside A because a switch may stand between them, and both must get the
    // attribute of the final state.
    EXPECT_EQ(AttrAt(1), c.attr) << c.picture;
    // The picture's own switch must not stay behind in the settings, which the next case uses
    // again.
    EXPECT_FALSE(settings.ExtendedColors);
  }
}

TEST_F(FullConversionTest, EndsAPictureThatAsksForFarMoreWritingThanItsSize) {
  // Far down at once: the row bound would allow it, the budget does not.
  ConvertFull("X\x1b[99999999BY");
  EXPECT_EQ(Rows(), (RowTexts{"X"}));

  // Erasing a tall canvas again and again: the picture ends before the Z.
  std::string erasing = "\x1b[500BX";
  // Each round goes home and blanks 501 rows of 80, which is 40080 cells, so 200 rounds would
  // write about 8 million.
  for (int i = 0; i < 200; ++i) erasing += "\x1b[H\x1b[J";
  ConvertFull(erasing + "\x1b[HZ");
  EXPECT_EQ(CellCount(), 501 * 80);
  // Z would have landed in cell 0. The blank there shows that the picture ended earlier, with its
  // canvas kept at full height.
  EXPECT_EQ(Text()[0], ' ');
  // A few erases are fine.
  ConvertFull("\x1b[500BX\x1b[H\x1b[J\x1b[H\x1b[JZ");
  EXPECT_EQ(Text()[0], 'Z');
}

TEST_F(FullConversionTest, MakesNoCellsOfNothing) {
  for (const char* input : {"", "\x1b[0m", "\x1b[5B",
                            "\x1a"
                            "ABC"}) {
    ConvertFull(input);
    // Skips a leading escape byte in the message. For the empty string input[0] is the closing
    // zero, so nothing is skipped.
    EXPECT_EQ(CellCount(), 0) << input + (input[0] == 27);
  }
}

TEST_F(FullConversionTest, MakesNoCellFileWhenTheSourceCannotBeOpened) {
  // Called directly, since ConvertFull would write the source first and then require success.
  EXPECT_FALSE(full.ConvertAnsi("MISSING.ANS", settings, CellFileName).Converted);
}

}  // namespace
