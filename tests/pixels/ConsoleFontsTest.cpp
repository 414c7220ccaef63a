#include <array>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "pixels/ConsoleFonts.h"
#include "support/ScratchFolder.h"

namespace {

using namespace std::string_view_literals;

// The files the lookup may read, each a PSF1 font whose glyph g has the
// file's number in its first row and g in its second, so every glyph
// drawn says where it came from.
constexpr std::array<const char*, 13> Files = {
    "default8x16.psf.gz", "cp865-8x14.psf.gz", "cp850-8x14.psf.gz", "cp865-8x8.psf.gz",
    "cp850-8x8.psf.gz",   "cp850-8x16.psf.gz", "cp857-8x14.psf.gz", "cp866-8x16.psf.gz",
    "alt-8x14.psf.gz",    "alt-8x8.psf.gz",    "Mik_8x16.psf.gz",   "LatArCyrHeb-14.psf.gz",
    "iso07.f14.psf.gz"};

int NumberOf(std::string_view file) {
  for (std::size_t i = 0; i < Files.size(); ++i)
    if (file == Files[i]) return static_cast<int>(i) + 1;
  return 0;
}

// Every file but the lenders, which the tests that need them write.
void WriteFonts(ScratchFolder& folder) {
  for (const char* file : Files) {
    const std::string name = file;
    if (name.find("8x") == std::string::npos) continue;
    const int height = name.find("8x8") != std::string::npos    ? 8
                       : name.find("8x14") != std::string::npos ? 14
                                                                : 16;
    std::string bytes = {'\x36', '\x04', '\0', static_cast<char>(height)};
    for (int glyph = 0; glyph < 256; ++glyph) {
      std::string rows(static_cast<std::size_t>(height), '\0');
      rows[0] = static_cast<char>(NumberOf(name));
      rows[1] = static_cast<char>(glyph);
      bytes += rows;
    }
    folder.Write(name, bytes);
  }
}

TEST(ConsoleFonts, GlyphHeightsOfNamesAndScreens) {
  const std::pair<std::string_view, int> names[] = {{"", 16},
                                                    {"IBM VGA", 16},
                                                    {"IBM VGA 437", 16},
                                                    {"IBM VGA25G", 16},
                                                    {"IBM EGA", 14},
                                                    {"IBM EGA 850", 14},
                                                    {"IBM VGA50", 8},
                                                    {"IBM EGA43 866", 8},
                                                    {"IBM EGA\0\0"sv, 14},
                                                    {"Amiga Topaz 1", 16},
                                                    {"IBM EGAX", 16}};
  for (const auto& [name, height] : names)
    EXPECT_EQ(pixels::GlyphHeightOfFontName(name), height) << name;
  for (const auto& [rows, height] : {std::pair{25, 16}, {28, 14}, {50, 8}, {43, 8}})
    EXPECT_EQ(pixels::GlyphHeightForRows(rows), height) << rows;
}

// Each record's font name in each height, to the file every glyph comes
// from: code page 437 in 14 and 8 rows is 865's glyphs but for three that
// 850 lends; a code page without a font of its own is drawn in 437's.
TEST(ConsoleFonts, EachNameAndHeightToItsGlyphs) {
  ScratchFolder folder;
  WriteFonts(folder);
  pixels::ConsoleFonts fonts(folder.Path());
  struct Case {
    std::string_view Name;
    int Rows;
    const char* File;
    bool Borrows;  // 9Bh, 9Dh and AFh from 850's BDh, BEh and AFh
  };
  const Case cases[] = {
      {"", 25, "default8x16.psf.gz", false},
      {"IBM VGA", 28, "cp865-8x14.psf.gz", true},
      {"IBM EGA 437", 50, "cp865-8x8.psf.gz", true},
      {"IBM VGA 850", 25, "cp850-8x16.psf.gz", false},
      {"IBM EGA 850", 50, "cp850-8x8.psf.gz", false},
      {"IBM EGA 857", 28, "cp857-8x14.psf.gz", false},
      {"IBM VGA 866", 25, "cp866-8x16.psf.gz", false},
      {"IBM EGA 866", 28, "alt-8x14.psf.gz", false},
      {"IBM VGA50 866", 50, "alt-8x8.psf.gz", false},
      {"IBM VGA MIK", 25, "Mik_8x16.psf.gz", false},
      {"IBM VGA MIK", 50, "cp865-8x8.psf.gz", true},
      {"IBM VGA 852", 28, "cp865-8x14.psf.gz", true},
      {"Amiga Topaz 1", 25, "default8x16.psf.gz", false},
  };
  for (const Case& c : cases) {
    const auto found = fonts.ForScreen(c.Name, c.Rows);
    ASSERT_TRUE(std::holds_alternative<const pixels::BitmapFont*>(found)) << c.Name << c.Rows;
    const pixels::BitmapFont& font = *std::get<const pixels::BitmapFont*>(found);
    EXPECT_EQ(font.Height(), pixels::GlyphHeightForRows(c.Rows)) << c.Name << c.Rows;
    for (int glyph = 0; glyph < 256; ++glyph) {
      int file = NumberOf(c.File), from = glyph;
      const auto lent = [&](int byte, int lenderByte) {
        if (c.Borrows && glyph == byte) file = NumberOf(c.File) + 1, from = lenderByte;
      };
      lent(0x9B, 0xBD), lent(0x9D, 0xBE), lent(0xAF, 0xAF);
      ASSERT_EQ(font.Row(glyph, 0)[0], file) << c.Name << c.Rows << " glyph " << glyph;
      ASSERT_EQ(font.Row(glyph, 1)[0], from) << c.Name << c.Rows << " glyph " << glyph;
    }
  }
  // Read once: the same font again, not another copy.
  EXPECT_EQ(std::get<const pixels::BitmapFont*>(fonts.For("IBM EGA", 14)),
            std::get<const pixels::BitmapFont*>(fonts.For("IBM VGA 437", 14)));
}

// A font file with a Unicode table naming, for each of `named` glyphs, its
// characters: PSF2's in UTF-8, or PSF1's in two bytes each.
void WriteLender(ScratchFolder& folder, const std::string& file, bool psf2,
                 const std::vector<std::pair<int, char32_t>>& named) {
  // PSF1 holds 256 glyphs always; PSF2 says how many.
  constexpr int Height = 14;
  const int Glyphs = psf2 ? 16 : 256;
  std::string bytes;
  if (psf2) {
    bytes = "\x72\xB5\x4A\x86";
    for (const uint32_t field :
         {0u, 32u, 1u, static_cast<uint32_t>(Glyphs), uint32_t{Height}, uint32_t{Height}, 8u})
      for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(field >> shift & 0xFF);
  } else {
    bytes = {'\x36', '\x04', '\x02', static_cast<char>(Height)};
  }
  for (int glyph = 0; glyph < Glyphs; ++glyph) {
    std::string rows(Height, '\0');
    rows[0] = static_cast<char>(NumberOf(file));
    rows[1] = static_cast<char>(glyph);
    bytes += rows;
  }
  for (int glyph = 0; glyph < Glyphs; ++glyph) {
    for (const auto& [at, character] : named) {
      if (at != glyph) continue;
      if (!psf2) {
        bytes += {static_cast<char>(character & 0xFF), static_cast<char>(character >> 8)};
      } else if (character < 0x800) {
        bytes += {static_cast<char>(0xC0 | character >> 6),
                  static_cast<char>(0x80 | (character & 0x3F))};
      } else {
        bytes += {static_cast<char>(0xE0 | character >> 12),
                  static_cast<char>(0x80 | (character >> 6 & 0x3F)),
                  static_cast<char>(0x80 | (character & 0x3F))};
      }
    }
    bytes += psf2 ? std::string("\xFF") : std::string("\xFF\xFF");
  }
  folder.Write(file, bytes);
}

// A code page console-data has no font of, by its characters: 437's glyph
// where 437 has the character, else the first lender's by its Unicode
// table, else 437's glyph of the byte.
TEST(ConsoleFonts, ACodePageByItsCharacters) {
  ScratchFolder folder;
  WriteFonts(folder);
  WriteLender(folder, "LatArCyrHeb-14.psf.gz", true, {{5, U'Ł'}, {6, U'ξ'}, {9, U'☃'}});
  WriteLender(folder, "iso07.f14.psf.gz", false, {{7, U'ξ'}, {8, U'Δ'}});
  std::u32string cp437(256, U'\0'), page;
  for (std::size_t byte = 0; byte < 256; ++byte) cp437[byte] = static_cast<char32_t>(0xE000 + byte);
  cp437[0x41] = U'A';
  page = cp437;
  page[0x80] = U'A', page[0x81] = U'Ł', page[0x82] = U'ξ', page[0x83] = U'Δ', page[0x84] = U'€';
  pixels::ConsoleFonts fonts(folder.Path());
  const auto found = fonts.For("IBM EGA 852", 14, {page, cp437});
  ASSERT_TRUE(std::holds_alternative<const pixels::BitmapFont*>(found));
  const pixels::BitmapFont& font = *std::get<const pixels::BitmapFont*>(found);
  const int cp865 = NumberOf("cp865-8x14.psf.gz"), cp850 = NumberOf("cp850-8x14.psf.gz");
  const int latin = NumberOf("LatArCyrHeb-14.psf.gz"), greek = NumberOf("iso07.f14.psf.gz");
  const std::tuple<int, int, int> glyphs[] = {
      {0x41, cp865, 0x41}, {0x80, cp865, 0x41}, {0x81, latin, 5},    {0x82, latin, 6},
      {0x83, greek, 8},    {0x84, cp865, 0x84}, {0x9B, cp850, 0xBD}, {0x85, cp865, 0x85}};
  for (const auto& [byte, file, from] : glyphs) {
    EXPECT_EQ(font.Row(byte, 0)[0], file) << byte;
    EXPECT_EQ(font.Row(byte, 1)[0], from) << byte;
  }
}

TEST(ConsoleFonts, AMissingFileIsNamed) {
  ScratchFolder folder;
  WriteFonts(folder);
  std::filesystem::remove(folder / "cp850-8x8.psf.gz");
  pixels::ConsoleFonts fonts(folder.Path());
  for (const std::string_view name : {"IBM VGA50", "IBM VGA50 850"}) {
    const auto found = fonts.For(name, 8);
    ASSERT_TRUE(std::holds_alternative<std::string>(found)) << name;
    EXPECT_NE(std::get<std::string>(found).find("cp850-8x8.psf.gz"), std::string::npos);
  }
}

}  // namespace
