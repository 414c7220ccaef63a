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

TEST_F(BbsCodesTest, PipeCodes) {
  const CodeCase cases[] = {
      {"foreground and background", "|15|17A|04B|00|23C", {"ABC"}, {0x1F, 0x14, 0x70}},
      {"past 23 the characters stay", "|01|02|24A", {"|24A"}, {0x02, 0x02, 0x02, 0x02}},
      {"an unfinished code at the end", "|01|02A|1", {"A|1"}, {}},
  };
  for (const CodeCase& c : cases) Check(c);
}

TEST_F(BbsCodesTest, AvatarCodes) {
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
    ConvertFull("\x1b[1;37;44mA\x1b[0;34;41mB");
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
    const int32_t left = before % 80;
    EXPECT_EQ(Rows().back(), std::string(left, 'a') + std::string(79 - left, ' ') + "b") << before;
    EXPECT_EQ(AttrAt(CellCount() - 1), 0x1F) << before;
  }
}

}  // namespace
