#include <string>
#include <vector>

#include "ansi/FullConversionFixture.h"
#include "pc/Heap.h"

namespace {

using RowTexts = std::vector<std::string>;

struct Utf8Case {
  const char* What;
  std::string Input;
  std::string Cells;  // of the first row, in code page 437
};

using Utf8PiecesTest = FullConversionTest;

TEST_F(Utf8PiecesTest, CharactersBecomeTheirCells) {
  const Utf8Case cases[] = {
      {"the code page's own", "café ☺ █ ─ ½ π", "caf\x82 \x01 \xdb \xc4 \xab \xe3"},
      {"accented letters it lacks lose the accent", "Ãõłŝ", "Aols"},
      {"curly quotes, dashes, ellipsis", "“a” ‘b’ – — …", "\"a\" 'b' - - ."},
      {"heavy and round lines become light ones", "━┃╭╯┏┛", "\xc4\xb3\xda\xd9\xda\xd9"},
      {"others a visible replacement", "€ 日本 x", "? ?? x"},
      {"combining accents, zero widths and the byte order mark take no cell",
       "\xef\xbb\xbf"
       "e\xcc\x81-a\xe2\x80\x8b"
       "b",
       "e-ab"},
      {"the no-break space is the code page's own",
       "a\xc2\xa0"
       "b",
       "a\xff"
       "b"},
  };
  for (const Utf8Case& c : cases) {
    ConvertFull(c.Input);
    EXPECT_EQ(Rows().front(), c.Cells) << c.What;
  }
}

// Only a piece whose first 64 KiB are UTF-8 is read as UTF-8: art in the
// code page keeps every byte, even one that looks like a sequence; past
// them a byte that is no UTF-8 stays the code page's own.
TEST_F(Utf8PiecesTest, APieceThatStartsInUtf8) {
  ConvertFull("\xdb\xdb caf\xc3\xa9 \xb0");
  EXPECT_EQ(Rows().front(), "\xdb\xdb caf\xc3\xa9 \xb0");
  ConvertFull("\xc3\xa9 cut \xc3");
  EXPECT_EQ(Rows().front(), "\xc3\xa9 cut \xc3");
  const std::string checked(65534, 'a');
  ConvertFull("\xc3\xa9" + checked + "\xdb\xc3\xa9");
  EXPECT_EQ(Text().substr(0, 2),
            "\x82"
            "a");
  EXPECT_EQ(Text().substr(65534, 3), "a\xdb\x82");
  ConvertFull(checked + "aa\xc3\xa9");
  EXPECT_EQ(Text().substr(65535, 3), "a\xc3\xa9");
}

TEST_F(Utf8PiecesTest, ColoursAndCodesGoOn) {
  ConvertFull("\x1b[31mé\x1b[0m @X1Fü");
  EXPECT_EQ(Rows().front(), "\x82 \x81");
  EXPECT_EQ(AttrAt(0), 0x04);
  EXPECT_EQ(AttrAt(2), 0x1F);
}

// A character that the source's window cuts in two is read whole, in the
// check of the whole piece as in the conversion: the window holds 1000
// bytes.
TEST_F(Utf8PiecesTest, ACharacterAcrossTheSourceWindow) {
  pc.Machine.heap().SetLimit(pc.Machine.heap().Used() + 1000);
  for (int32_t before = 996; before <= 1000; ++before) {
    ConvertFull(std::string(before, 'a') + "€é");
    EXPECT_EQ(Text().substr(before, 3), "?\x82 ") << before;
  }
}

}  // namespace
