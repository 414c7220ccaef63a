/*
 * Checks the code page tables in two ways. A parameterized test walks the 256 bytes of each listed
 * page and compares the table with what the system's iconv makes of the same byte, falling back to
 * the code page 437 glyph where iconv gives nothing or a control character. That test depends on
 * the machine, since a page iconv cannot open is skipped. The two plain tests need no converter:
 * one holds chosen bytes to fixed characters, the other maps font names to pages.
 */
#include "pc/CodePage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

#include "pc/Cp437Glyphs.h"

namespace {

struct PageUnderTest {
  pc::CodePage Page;
  const char* IconvName;
  // GoogleTest finds this friend by argument-dependent lookup and prints the converter's name for
  // a parameter instead of its raw bytes.
  friend void PrintTo(const PageUnderTest& tested, std::ostream* out) { *out << tested.IconvName; }
};

// The code page's character for one byte as the system's converter has it;
// nothing when the converter leaves the byte undefined.
std::optional<char32_t> ConvertedByte(iconv_t converter, uint8_t byte) {
  char in = static_cast<char>(byte);
  char32_t out = 0;
  char* inAt = &in;
  char* outAt = reinterpret_cast<char*>(&out);
  std::size_t inLeft = 1, outLeft = sizeof out;
  // A call without buffers puts the converter back in its initial state, so a byte that failed
  // before cannot affect this one.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  // Output room is exactly one UTF-32 unit. An undefined byte gives -1, and any outLeft other than
  // 0 means no whole character was written, so both count as undefined.
  if (iconv(converter, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1) ||
      outLeft != 0)
    return std::nullopt;
  return out;
}

// Covers 0x00-0x1F, DEL and 0x80-0x9F. 0xA0, the no-break space, is the first character above them
// that counts as the page's own.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

class CodePageTable : public testing::TestWithParam<PageUnderTest> {};

// Each byte is the converter's character, except where the code page has no
// printable one: there the PC's glyph stands, as the screen draws it.
TEST_P(CodePageTable, AgreesWithTheSystemConverter) {
  const auto [page, iconvName] = GetParam();
  const iconv_t converter = iconv_open("UTF-32LE", iconvName);
  // iconv_open reports failure as -1, not as null. The skip leaves the test here, with no
  // converter to close.
  if (converter == reinterpret_cast<iconv_t>(-1))
    GTEST_SKIP() << "the system's iconv has no " << iconvName;
  const std::u32string_view characters = pc::CodePageCharacters(page);
  ASSERT_EQ(characters.size(), 256u);
  for (int byte = 0; byte < 256; ++byte) {
    const std::optional<char32_t> converted = ConvertedByte(converter, static_cast<uint8_t>(byte));
    // ISO-8859-1 byte 0x85 converts to the control U+0085, so Cp437Glyphs[0x85] is expected; byte
    // 0xE9 converts to U+00E9 and is expected as it is.
    const char32_t expected =
        !converted || IsControl(*converted) ? pc::Cp437Glyphs[byte] : *converted;
    EXPECT_EQ(static_cast<uint32_t>(characters[byte]), static_cast<uint32_t>(expected))
        << iconvName << " byte " << byte;
    EXPECT_EQ(pc::ToUnicode(page, static_cast<uint8_t>(byte)), characters[byte]);
  }
  iconv_close(converter);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPage, CodePageTable,
    testing::Values(
        PageUnderTest{pc::CodePage::Cp437, "CP437"}, PageUnderTest{pc::CodePage::Cp720, "CP720"},
        PageUnderTest{pc::CodePage::Cp737, "CP737"}, PageUnderTest{pc::CodePage::Cp775, "CP775"},
        PageUnderTest{pc::CodePage::Cp819, "ISO-8859-1"},
        PageUnderTest{pc::CodePage::Cp850, "CP850"}, PageUnderTest{pc::CodePage::Cp852, "CP852"},
        PageUnderTest{pc::CodePage::Cp855, "CP855"}, PageUnderTest{pc::CodePage::Cp857, "CP857"},
        PageUnderTest{pc::CodePage::Cp858, "CP858"}, PageUnderTest{pc::CodePage::Cp860, "CP860"},
        PageUnderTest{pc::CodePage::Cp861, "CP861"}, PageUnderTest{pc::CodePage::Cp862, "CP862"},
        PageUnderTest{pc::CodePage::Cp863, "CP863"}, PageUnderTest{pc::CodePage::Cp864, "CP864"},
        PageUnderTest{pc::CodePage::Cp865, "CP865"}, PageUnderTest{pc::CodePage::Cp866, "CP866"},
        PageUnderTest{pc::CodePage::Cp869, "CP869"}, PageUnderTest{pc::CodePage::Cp872, "CP872"},
        PageUnderTest{pc::CodePage::Kamenicky, "KEYBCS2"},
        PageUnderTest{pc::CodePage::Mazovia, "MAZOVIA"}, PageUnderTest{pc::CodePage::Mik, "MIK"}),
    [](const testing::TestParamInfo<PageUnderTest>& tested) {
      // GoogleTest allows no dashes in test names, so ISO-8859-1 becomes ISO88591. The names must
      // stay distinct after this.
      std::string name(tested.param.IconvName);
      std::erase(name, '-');
      return name;
    });

// The pages the converter lacks hold their own letters where they should.
TEST(CodePage, PagesTheConverterLacksDifferWhereTheyShould) {
  const struct {
    pc::CodePage Page;
    uint8_t Byte;
    char32_t Character;
  } cases[] = {
      {pc::CodePage::Cp872, 0xCF, U'€'},     {pc::CodePage::Cp872, 0x80, U'ђ'},
      {pc::CodePage::Kamenicky, 0x80, U'Č'}, {pc::CodePage::Kamenicky, 0xA8, U'š'},
      {pc::CodePage::Mazovia, 0x86, U'ą'},   {pc::CodePage::Mazovia, 0x9C, U'Ł'},
      {pc::CodePage::Cp720, 0xE0, U'ض'},     {pc::CodePage::Cp720, 0xB0, U'░'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(static_cast<uint32_t>(pc::ToUnicode(c.Page, c.Byte)),
              static_cast<uint32_t>(c.Character))
        << pc::CodePageName(c.Page) << " byte " << int{c.Byte};
}

TEST(CodePage, ComesFromTheFontName) {
  const struct {
    // A view with its own length, because one name carries NUL padding: 11 characters and 5 NULs
    // make 16, where a plain C string would end at the first NUL.
    std::string_view Font;
    pc::CodePage Page;
  } cases[] = {
      {"IBM VGA", pc::CodePage::Cp437},
      {"IBM VGA 850", pc::CodePage::Cp850},
      {"IBM EGA43 866", pc::CodePage::Cp866},
      {"IBM VGA50 437", pc::CodePage::Cp437},
      {"IBM VGA25G 858", pc::CodePage::Cp858},
      {"IBM VGA KAM", pc::CodePage::Kamenicky},
      {"IBM EGA MAZ", pc::CodePage::Mazovia},
      {"IBM VGA50 MIK", pc::CodePage::Mik},
      {std::string_view("IBM VGA 852\0\0\0\0\0", 16), pc::CodePage::Cp852},
      {"IBM VGA 852   ", pc::CodePage::Cp852},
      {"Amiga Topaz 1", pc::CodePage::Cp819},
      {"Amiga Topaz 2+", pc::CodePage::Cp819},
      {"Amiga P0T-NOoDLE", pc::CodePage::Cp819},
      {"Amiga mOsOul", pc::CodePage::Cp819},
      {"IBM VGA 999", pc::CodePage::Cp437},    // a code page nobody made
      {"IBM VGA 850 x", pc::CodePage::Cp437},  // not a font name
      {"Fancy 850", pc::CodePage::Cp437},      // not an IBM font
      {"C64 PETSCII shifted", pc::CodePage::Cp437},
      {"", pc::CodePage::Cp437},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::CodePageFromFontName(c.Font), c.Page) << c.Font;
}

}  // namespace
