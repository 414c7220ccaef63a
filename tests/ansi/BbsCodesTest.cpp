/*
 * Runs pieces holding PCBoard, pipe and Avatar codes through the full conversion and compares the
 * resulting rows and attributes. Most tests are tables of cases passed to one check, which
 * converts the input and then reads the cells back through the fixture. The others cover what
 * decides whether codes are obeyed at all, the view modes, the limit on scrolling work, and codes
 * cut by the source's window.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ansi/FullConversionFixture.h"
#include "pc/Heap.h"
#include "platform/ViewerSettings.h"

namespace {

using namespace std::string_literals;

using RowTexts = std::vector<std::string>;

struct CodeCase {
  const char* What;
  std::string Input;
  RowTexts Rows;
  // Compared from cell 0 for as many entries as are given; an empty list leaves the colours
  // unchecked.
  std::vector<uint8_t> Attributes;  // of the first cells
};

class BbsCodesTest : public FullConversionTest {
 protected:
  void Check(const CodeCase& c) {
    ConvertFull(c.Input);
    EXPECT_EQ(Rows(), c.Rows) << c.What;
    for (std::size_t i = 0; i < c.Attributes.size(); ++i) {
      EXPECT_EQ(AttrAt(i), c.Attributes[i]) << c.What << ", cell " << i;
    }
  }
};

TEST_F(BbsCodesTest, PcBoardCodes) {
  // In the 00 and FF case the first 00 keeps A's 1Fh while B and C turn 2Eh and 4Ch, and FF gives
  // D 1Fh again. The second 00 keeps that, so F gets 1Fh back after E's 70h.
  const CodeCase cases[] = {
      {"background then foreground", "@X1FA@X2eB", {"AB"}, {0x1F, 0x2E}},
      {"bit 7 of the background blinks", "@XC7A", {"A"}, {0xC7}},
      {"00 keeps the colours, FF brings the last kept back",
       "@X1FA@X00@X2EB@X4CC@XFFD@X00@X70E@XFFF",
       {"ABCDEF"},
       {0x1F, 0x2E, 0x4C, 0x1F, 0x70, 0x1F}},
      {"codes side by side, the last wins", "@X1F@X2E@X3DA", {"A"}, {0x3D}},
      {"not hex: the characters stay", "@X1FA@XZZ@", {"A@XZZ@"}, {0x1F, 0x1F}},
      {"@CLS@ clears and homes", "@X1FAB\r\nC@CLS@D", {"D"}, {0x1F}},
      {"@POS:n@ goes to column n", "@X07A@POS:5@B@POS:2@C", {"AC  B"}, {}},
      {"@CLREOL@ erases to the end of the row",
       "@X1FABCD\r@POS:3@@X40@CLREOL@",
       {"AB"},
       {0x1F, 0x1F, 0x40, 0x40}},
      {"an unfinished @POS is text", "@X07@POS:7", {"@POS:7"}, {}},
      {"ANSI goes on beside them", "@X1FA\x1b[0;31mB", {"AB"}, {0x1F, 0x04}},
  };
  for (const CodeCase& c : cases) Check(c);
}

// The commands ANSI-BBS terminals knew beside the first level. Rows of
// digits show where an area's cells went; areas, counts and places are cut
// to the canvas, whatever the bytes say.
TEST_F(BbsCodesTest, AvatarAreasInsertAndPatterns) {
  // The literal is split after \x07 because a hex escape takes in every hex digit that follows it,
  // so the 1s would become part of the attribute.
  const std::string digits =
      "\x16\x01\x07"
      "11111\r\n22222\r\n33333";
  // Row and column count from 1. The s suffix makes a std::string first; adding a char to a plain
  // literal would only move its pointer.
  const auto at = [](int row, int column) {
    return "\x16\x08"s + static_cast<char>(row) + static_cast<char>(column);
  };
  // A scroll's bytes are lines, top, left, bottom, right. With 1, 1, 2, 3, 3, columns 2 and 3 of
  // rows 1 to 3 move up one line: the first row becomes 12211 and the third keeps blanks there.
  // The case with a zero byte needs the s suffix, or its string would end at the zero.
  const CodeCase cases[] = {
      {"insert mode pushes the row right",
       "\x16\x01\x07"
       "ABCD" +
           at(1, 2) + "\x16\x09xy",
       {"AxyBCD"},
       {}},
      {"another command ends it",
       "\x16\x01\x07"
       "ABCD" +
           at(1, 2) + "\x16\x09x\x16\x06y",
       {"AxByD"},
       {}},
      {"a repeat inserts too",
       "\x16\x01\x07"
       "ABC" +
           at(1, 1) + "\x16\x09\x19-\x02",
       {"--ABC"},
       {}},
      {"what is pushed off the row is gone",
       "\x16\x01\x07" + std::string(79, 'A') + "Z" + at(1, 1) + "\x16\x09x",
       {"x" + std::string(79, 'A')},
       {}},
      {"an area scrolled up",
       digits + "\x16\x0A\x01\x01\x02\x03\x03",
       {"12211", "23322", "3  33"},
       {}},
      {"an area scrolled down",
       digits + "\x16\x0B\x01\x01\x01\x03\x05",
       {"", "11111", "22222"},
       {}},
      {"no lines: the area cleared",
       digits + "\x16\x0A\x00\x01\x01\x02\x02"s,
       {"  111", "  222", "33333"},
       {}},
      {"an area upside down is none",
       digits + "\x16\x0A\x01\x03\x01\x01\x05",
       {"11111", "22222", "33333"},
       {}},
      {"an area cleared from the cursor, its colours kept",
       digits + at(1, 2) + "\x16\x0C\x9F\x02\x03Z",
       {"1Z  1", "2   2", "33333"},
       {0x07, 0x1F, 0x1F, 0x1F, 0x07}},
      {"an area filled",
       digits + at(1, 1) + "\x16\x0D\x4E#\x02\x02",
       {"##111", "##222", "33333"},
       {0x4E, 0x4E, 0x07}},
      {"an area cut at the right edge",
       digits + at(1, 79) + "\x16\x0D\x07#\x01\xFF",
       {"11111" + std::string(73, ' ') + "##", "22222", "33333"},
       {}},
      {"a character deleted",
       "\x16\x01\x07"
       "ABCD" +
           at(1, 2) + "\x16\x0E",
       {"ACD"},
       {}},
      {"a pattern repeated",
       "\x16\x01\x07\x16\x19\x03"
       "abc\x02|",
       {"abcabc|"},
       {}},
      {"a pattern cut off: Ctrl-V a character, then what follows",
       "\x16\x01\x07\x16\x19-\x03",
       {"\x16---"},
       {}},
  };
  for (const CodeCase& c : cases) Check(c);
}

// Every scroll reads its area back from the cell file: a piece of nothing
// but scrolls of the largest area moves no more than its budget of cells.
TEST_F(BbsCodesTest, AFloodOfAvatarScrollsEndsSoon) {
  std::string piece = "\x16\x01\x07" + std::string(80, '#');
  for (int i = 0; i < 20000; ++i) piece += "\x16\x0B\x01\x01\x01\xFF\xFF";
  ConvertFull(piece);
  const std::vector<std::string> rows = Rows();
  // The hashes start at index 0 and each scroll carried out moves them down one row, so their
  // index counts the scrolls that went through.
  const auto hashes = std::find(rows.begin(), rows.end(), std::string(80, '#'));
  ASSERT_NE(hashes, rows.end());
  EXPECT_GT(hashes - rows.begin(), 100) << "the first scrolls went through";
  EXPECT_LT(hashes - rows.begin(), 254) << "the later ones did not";
}

TEST_F(BbsCodesTest, PipeCodes) {
  // Codes 00 to 15 set the foreground and 16 to 23 the background, each leaving the other alone:
  // 15 and 17 give 1Fh, 04 makes it 14h, then 00 and 23 give 70h.
  const CodeCase cases[] = {
      {"foreground and background", "|15|17A|04B|00|23C", {"ABC"}, {0x1F, 0x14, 0x70}},
      {"past 23 the characters stay", "|01|02|24A", {"|24A"}, {0x02, 0x02, 0x02, 0x02}},
      {"an unfinished code at the end", "|01|02A|1", {"A|1"}, {}},
  };
  for (const CodeCase& c : cases) Check(c);
}

TEST_F(BbsCodesTest, AvatarCodes) {
  // In the cursor steps case two steps left put X over A; down and right lead to row 2, column 3
  // for Y, and up from there puts Z in row 1, column 4.
  const CodeCase cases[] = {
      {"colours, blinking masked off",
       "\x16\x01\x9e"
       "A\x16\x02"
       "B",
       {"AB"},
       {0x1E, 0x9E}},
      {"repeat", "\x16\x01\x07\x19-\x05|", {"-----|"}, {}},
      {"repeat zero times", "\x16\x01\x07\x19-\x00|"s, {"|"}, {}},
      {"goto row and column from 1", "\x16\x01\x07\x16\x08\x03\x05X", {"", "", "    X"}, {}},
      {"cursor steps",
       "\x16\x01\x07"
       "AB\x16\x05\x16\x05X\x16\x04\x16\x06Y\x16\x03Z",
       {"XB Z", "  Y"},
       {}},
      {"erase to the end of the row",
       "\x16\x01\x07"
       "ABC\x16\x05\x16\x05\x16\x01\x40\x16\x07",
       {"A"},
       {0x07, 0x40, 0x40}},
      {"Ctrl-L clears to cyan",
       "\x16\x01\x1f"
       "AB\x0c"
       "C",
       {"C"},
       {0x03}},
  };
  for (const CodeCase& c : cases) Check(c);
}

// The record's file type names the codes even where the start shows none.
TEST_F(BbsCodesTest, TheRecordNamesTheCodes) {
  // The same bytes are converted twice and only the record's file type differs: with 5 Ctrl-Y
  // repeats the dash three times, with 1 the three bytes stay cells.
  ConvertFull("\x19-\x03" + CharacterSauce(5, 80));
  EXPECT_EQ(Rows(), RowTexts{"---"});
  ConvertFull("\x19-\x03" + CharacterSauce(1, 80));
  EXPECT_EQ(Rows(), RowTexts{"\x19-\x03"});
}

// A piece without codes keeps its '@', '|' and control characters as cells.
TEST_F(BbsCodesTest, APieceWithoutCodesKeepsItsCharacters) {
  ConvertFull("@X |1 \x19\x0c");
  EXPECT_EQ(Rows(), RowTexts{"@X |1 \x19\x0c"});
}

// The colours of the codes go through the view's colour treatment as those
// of ANSI sequences do.
TEST_F(BbsCodesTest, TheViewModeComposesTheColours) {
  for (const int16_t mode : {ViewerSettings::Ascii, ViewerSettings::Negative}) {
    settings.ViewMode = mode;
    // Both inputs ask for the same colours, 1Fh and then 41h; code 20 is background 4. The ANSI
    // result is the reference, so the test needs no knowledge of what a mode makes of them.
    ConvertFull("\x1b[1;37;44mA\x1b[0;34;41mB");
    // Copied out now, because the next conversion replaces the cells.
    const uint8_t ansi[] = {AttrAt(0), AttrAt(1)};
    ConvertFull("@X1FA|01|20B");
    EXPECT_EQ(AttrAt(0), ansi[0]) << mode;
    EXPECT_EQ(AttrAt(1), ansi[1]) << mode;
  }
}

// A code that the source's window cuts in two is read whole: the window
// holds 1000 bytes, and "@POS:80@" starts at every byte from 992 to 1000.
TEST_F(BbsCodesTest, ACodeAcrossTheSourceWindow) {
  pc.Machine.heap().SetLimit(pc.Machine.heap().Used() + 1000);
  for (int32_t before = 988; before <= 996; ++before) {
    ConvertFull("@X07" + std::string(before, 'a') + "@POS:80@@X1Fb");
    // The a's wrap every 80 columns, so 988 of them leave 28 in the last row, and the b in column
    // 80 follows 51 blanks.
    const int32_t left = before % 80;
    EXPECT_EQ(Rows().back(), std::string(left, 'a') + std::string(79 - left, ' ') + "b") << before;
    EXPECT_EQ(AttrAt(CellCount() - 1), 0x1F) << before;
  }
}

// Avatar's repeat of a pattern takes up to 259 bytes, and is read whole
// wherever the window cuts it.
TEST_F(BbsCodesTest, APatternAcrossTheSourceWindow) {
  pc.Machine.heap().SetLimit(pc.Machine.heap().Used() + 1000);
  const std::string pattern = "0123456789ABCDEFGHIJ";
  // Three bytes come before the a's, so the 24-byte command starts at offsets 978 to 1003. Byte
  // 1000 falls inside it in all but the last round, where the command starts beyond it.
  for (int32_t before = 975; before <= 1000; before += 5) {
    ConvertFull("\x16\x01\x07" + std::string(before, 'a') + "\x16\x19\x14" + pattern + "\x02|");
    const std::string expected = std::string(before, 'a') + pattern + pattern + "|";
    EXPECT_EQ(Text().substr(0, expected.size()), expected) << before;
  }
}

}  // namespace
