/*
 * Builds console font files in memory, in both PSF formats, and checks what ParsePsf makes of
 * them. Bitmaps fills the glyphs by a formula, Psf1 and Psf2 wrap them in a header and a Unicode
 * table, and the tests compute the same formula again to know which pixels must be lit. Damaged
 * files come from changing a few bytes of a good one.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "pixels/BitmapFont.h"

namespace {

// Glyph g's row r is g + r, so every glyph and row can be told apart.
std::vector<uint8_t> Bitmaps(int glyphs, int height, int rowBytes) {
  std::vector<uint8_t> bits;
  // Glyphs follow one another, rows from the top and bytes from the left. Sums are cut to a byte,
  // so glyph 300's row 0 holds 44; the test cuts its expected value likewise.
  for (int g = 0; g < glyphs; ++g)
    for (int r = 0; r < height; ++r)
      for (int b = 0; b < rowBytes; ++b) bits.push_back(static_cast<uint8_t>(g + r + b));
  return bits;
}

// Lowest byte first: 32 becomes 20 00 00 00.
void AppendLe32(std::vector<uint8_t>& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

std::vector<uint8_t> Psf1(int glyphs, int height) {
  // Mode 0x02 says a Unicode table follows the glyphs; 0x01, 512 glyphs.
  std::vector<uint8_t> bytes = {0x36, 0x04, static_cast<uint8_t>(glyphs == 512 ? 0x03 : 0x02),
                                static_cast<uint8_t>(height)};
  const std::vector<uint8_t> bits = Bitmaps(glyphs, height, 1);
  bytes.insert(bytes.end(), bits.begin(), bits.end());
  // Each glyph's entry is one character in two little-endian bytes, ended by FFFFh.
  for (int g = 0; g < glyphs; ++g) bytes.insert(bytes.end(), {0x41, 0x00, 0xFF, 0xFF});
  return bytes;
}

std::vector<uint8_t> Psf2(uint32_t glyphs, uint32_t height, uint32_t width) {
  // Rows are padded to whole bytes: a width of 12 takes (12 + 7) / 8 = 2.
  const uint32_t rowBytes = (width + 7) / 8;
  std::vector<uint8_t> bytes = {0x72, 0xB5, 0x4A, 0x86};
  // In order: version, header size, flags with 1 for a Unicode table, glyph count, bytes per
  // glyph, height and width.
  for (const uint32_t field : {0u, 32u, 1u, glyphs, rowBytes * height, height, width})
    AppendLe32(bytes, field);
  const std::vector<uint8_t> bits =
      Bitmaps(static_cast<int>(glyphs), static_cast<int>(height), static_cast<int>(rowBytes));
  bytes.insert(bytes.end(), bits.begin(), bits.end());
  // The Unicode table: UTF-8 sequences, each glyph's ended by 0xFF.
  for (uint32_t g = 0; g < glyphs; ++g) bytes.insert(bytes.end(), {0xE2, 0x96, 0x88, 0xFF});
  return bytes;
}

// The leftmost pixel is the top bit; the column must be 0 to 7.
bool Bit(uint8_t byte, int column) { return (byte >> (7 - column) & 1) != 0; }

TEST(BitmapFont, Psf1AndPsf2WithUnicodeTablesGiveTheirGlyphs) {
  struct Case {
    const char* Name;
    std::vector<uint8_t> File;
    int Width, Height, Glyphs;
  };
  const Case cases[] = {
      {"PSF1 8x16", Psf1(256, 16), 8, 16, 256},
      {"PSF1 512 glyphs 8x8", Psf1(512, 8), 8, 8, 512},
      {"PSF2 8x14", Psf2(256, 14, 8), 8, 14, 256},
      {"PSF2 12 wide", Psf2(256, 10, 12), 12, 10, 256},
  };
  for (const Case& c : cases) {
    const std::optional<pixels::BitmapFont> font = pixels::ParsePsf(c.File);
    ASSERT_TRUE(font) << c.Name;
    EXPECT_EQ(font->Width(), c.Width) << c.Name;
    EXPECT_EQ(font->Height(), c.Height) << c.Name;
    EXPECT_EQ(font->GlyphCount(), c.Glyphs) << c.Name;
    // In the 12-wide font, column 9 is bit 1 of a row's second byte, which holds glyph + row + 1.
    for (const int glyph : {0, 0xB0, c.Glyphs - 1})
      for (int row = 0; row < c.Height; ++row)
        for (int column = 0; column < c.Width; ++column)
          ASSERT_EQ(font->Lit(glyph, row, column),
                    Bit(static_cast<uint8_t>(glyph + row + column / 8), column % 8))
              << c.Name << " glyph " << glyph << " row " << row << " column " << column;
    EXPECT_FALSE(font->Lit(c.Glyphs, 0, 0)) << c.Name << ": past the last glyph is blank";
  }
}

TEST(BitmapFont, DamagedFilesAreNoFont) {
  std::vector<uint8_t> shortGlyphs = Psf1(256, 16);
  // The header promises 256 glyphs, but only 255 are left.
  shortGlyphs.resize(4 + 255 * 16);
  std::vector<uint8_t> wrongGlyphSize = Psf2(256, 16, 8);
  // Byte 20 begins the bytes per glyph: 17 contradicts 16 rows of one byte.
  wrongGlyphSize[20] = 17;
  std::vector<uint8_t> headerPastEnd = Psf2(256, 16, 8);
  // Bytes 8 to 11 are the header size, now 7F0000FFh, far past the end of the file.
  headerPastEnd[8] = 0xFF;
  headerPastEnd[11] = 0x7F;
  std::vector<uint8_t> noHeight = Psf1(256, 16);
  noHeight[3] = 0;
  // The literal cases are an empty file, a PSF1 header one byte short, and a file with neither
  // magic number.
  const std::vector<uint8_t> cases[] = {
      {}, {0x36, 0x04, 0x00}, shortGlyphs, wrongGlyphSize, headerPastEnd, noHeight, {'A', 'N', 'S'},
  };
  for (const std::vector<uint8_t>& file : cases) EXPECT_FALSE(pixels::ParsePsf(file));
}

}  // namespace
