#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pixels/GlyphRenderer.h"

namespace {

using pixels::BitmapFont;
using pixels::GlyphLayout;
using pixels::GlyphRenderer;

// Two rows a glyph: the first lights the glyph's own number's bits, the
// second only the rightmost column, so the ninth column's copy shows; the
// second 256 glyphs, as a 512-glyph font has them, light their bits
// reversed in the second row instead.
BitmapFont TwoRowFont() {
  std::vector<uint8_t> bits;
  for (int glyph = 0; glyph < 256; ++glyph) bits.insert(bits.end(), {uint8_t(glyph), 0x01});
  for (int glyph = 0; glyph < 256; ++glyph)
    bits.insert(bits.end(), {uint8_t(glyph), uint8_t(~glyph)});
  return BitmapFont(8, 2, 512, bits);
}

// Pixel rows as strings of hexadecimal palette numbers.
std::vector<std::string> Draw(const BitmapFont& font, const GlyphLayout& layout,
                              const std::vector<uint8_t>& cells, int rows = 1) {
  GlyphRenderer renderer(font, layout);
  std::vector<std::string> drawn;
  for (int row = 0; row < rows; ++row)
    renderer.DrawRow(cells, [&](std::span<const uint8_t> pixels) {
      std::string line;
      for (const uint8_t pixel : pixels) line += "0123456789ABCDEF"[pixel];
      drawn.push_back(line);
    });
  EXPECT_EQ(static_cast<int64_t>(drawn.size()), renderer.PixelHeight(rows));
  for (const std::string& line : drawn)
    EXPECT_EQ(static_cast<int>(line.size()),
              renderer.PixelWidth(static_cast<int>(cells.size() / 2)));
  return drawn;
}

TEST(GlyphRenderer, CellsAsTheirGlyphsInTheirColours) {
  const BitmapFont font = TwoRowFont();
  struct Case {
    const char* Name;
    GlyphLayout Layout;
    std::vector<uint8_t> Cells;
    std::vector<std::string> Pixels;
  };
  const Case cases[] = {
      {"foreground on background", {}, {0xA5, 0x1E}, {"E1E11E1E", "1111111E"}},
      {"two cells side by side",
       {},
       {0xF0, 0x07, 0x0F, 0x70},
       {"7777000077770000", "0000000777777770"}},
      {"blinking: the visible phase, on the dark background",
       {},
       {0x80, 0xCE},
       {"E4444444", "4444444E"}},
      {"bright backgrounds", {.BrightBackgrounds = true}, {0x80, 0xCE}, {"ECCCCCCC", "CCCCCCCE"}},
      {"nine pixels: a letter gets a blank ninth column",
       {.LetterSpacing = 9},
       {0x41, 0x0F},
       {"0F00000F0", "0000000F0"}},
      {"nine pixels: box drawing from C0h repeats its eighth column",
       {.LetterSpacing = 9},
       {0xC0, 0x0F},
       {"FF0000000", "0000000FF"}},
      {"nine pixels: up to DFh", {.LetterSpacing = 9}, {0xDF, 0x0F}, {"FF0FFFFFF", "0000000FF"}},
      {"nine pixels: BFh and E0h are not box drawing",
       {.LetterSpacing = 9},
       {0xBF, 0x0F, 0xE0, 0x0F},
       {"F0FFFFFF0FFF000000", "0000000F00000000F0"}},
      {"512 glyphs: bit 3 brightens without the choice",
       {},
       {0x81, 0x1A},
       {"A111111A", "1111111A"}},
      {"512 glyphs: bit 3 picks the second 256, in eight foreground colours",
       {.HighGlyphs = true},
       {0x81, 0x1A, 0x81, 0x12},
       {"2111111221111112", "1222222111111112"}},
      {"scale 2: each pixel a square",
       {.Scale = 2},
       {0x81, 0x0F},
       {"FF000000000000FF", "FF000000000000FF", "00000000000000FF", "00000000000000FF"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Draw(font, c.Layout, c.Cells), c.Pixels) << c.Name;
}

TEST(GlyphRenderer, LegacyAspectMakesTwentyPixelRowsTwentySeven) {
  const BitmapFont font = TwoRowFont();
  // Ten rows of cells are twenty pixel rows, each unlike the one before;
  // each shows once or twice, in order.
  const std::vector<std::string> drawn = Draw(font, {.LegacyAspect = true}, {0xFF, 0x0F}, 10);
  ASSERT_EQ(drawn.size(), 27u);
  int repeatedRows = 0;
  for (std::size_t row = 1; row < drawn.size(); ++row) repeatedRows += drawn[row] == drawn[row - 1];
  EXPECT_EQ(repeatedRows, 7) << "the seven added rows copy their neighbour";
  for (std::size_t row = 0; row < drawn.size(); ++row)
    EXPECT_TRUE(drawn[row] == "FFFFFFFF" || drawn[row] == "0000000F") << row;
  // Scale 2 doubles every row of it.
  EXPECT_EQ(Draw(font, {.LegacyAspect = true, .Scale = 2}, {0xFF, 0x0F}, 10).size(), 54u);
}

}  // namespace
