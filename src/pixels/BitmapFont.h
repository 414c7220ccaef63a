#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pixels {

// A console font's glyphs, one bit a pixel, each glyph row padded to whole
// bytes with the leftmost pixel in the high bit, as PSF files keep them.
class BitmapFont {
 public:
  BitmapFont(int width, int height, int glyphCount, std::vector<uint8_t> bits);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int GlyphCount() const { return glyphCount_; }
  // Whether the pixel is set; a glyph past the font's last is blank.
  bool Lit(int glyph, int row, int column) const {
    return (Row(glyph, row)[column / 8] >> (7 - column % 8) & 1) != 0;
  }
  // The bytes of one row of a glyph, leftmost pixel in the high bit of the
  // first; a glyph past the font's last is blank.
  const uint8_t* Row(int glyph, int row) const {
    if (glyph >= glyphCount_) return blank_.data();
    return bits_.data() + static_cast<std::size_t>((glyph * height_ + row) * rowBytes_);
  }

 private:
  int width_, height_, glyphCount_, rowBytes_;
  std::vector<uint8_t> bits_;
  std::vector<uint8_t> blank_;
};

// The glyphs of a PSF1 or PSF2 file; none when the bytes are not one. The
// Unicode table that may follow the glyphs is not needed: art addresses its
// glyphs by their code page's numbers.
std::optional<BitmapFont> ParsePsf(std::span<const uint8_t> bytes);

}  // namespace pixels
