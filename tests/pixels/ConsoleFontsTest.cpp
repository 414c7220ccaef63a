#include <array>
#include <filesystem>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "pixels/ConsoleFonts.h"
#include "support/ScratchFolder.h"

namespace {

using namespace std::string_view_literals;

// The files the lookup may read, each a PSF1 font whose glyph g has the
// file's number in its first row and g in its second, so every glyph
// drawn says where it came from.
constexpr std::array<const char*, 11> Files = {
    "default8x16.psf.gz", "cp865-8x14.psf.gz", "cp850-8x14.psf.gz", "cp865-8x8.psf.gz",
    "cp850-8x8.psf.gz",   "cp850-8x16.psf.gz", "cp857-8x14.psf.gz", "cp866-8x16.psf.gz",
    "alt-8x14.psf.gz",    "alt-8x8.psf.gz",    "Mik_8x16.psf.gz"};

int NumberOf(std::string_view file) {
  for (std::size_t i = 0; i < Files.size(); ++i)
    if (file == Files[i]) return static_cast<int>(i) + 1;
  return 0;
}

void WriteFonts(ScratchFolder& folder) {
  for (const char* file : Files) {
    const std::string name = file;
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
