#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "pixels/BitmapFont.h"

namespace pixels {

// How a text screen's cells become pixels.
struct GlyphLayout {
  int LetterSpacing = 8;  // 9: the VGA's ninth column beside an 8-pixel font
  // The ninth column of the line-drawing characters C0h-DFh repeats their
  // eighth, so that their lines meet; off, it is blank as for every other.
  bool LineGraphics = true;
  // Rows stretched to the 4:3 screen's 1.35, by repeating every twentieth
  // pixel row's neighbours: 20 rows become 27, and the colours stay the
  // palette's, as no blend would.
  bool LegacyAspect = false;
  int Scale = 1;                   // each pixel as a square this many wide
  bool BrightBackgrounds = false;  // attribute bit 7 brightens, else it blinks
  // Attribute bit 3 picks the glyph from the font's second 256 rather than
  // brightening the foreground, as in XBin's 512-glyph pieces.
  bool HighGlyphs = false;
};

// Draws rows of 2-byte cells (character, attribute) with a font's glyphs,
// as palette numbers 0 to 15, one pixel row at a time: a picture of any
// height needs no more than one row of pixels. Blinking cells show their
// visible phase.
class GlyphRenderer {
 public:
  using PixelRowSink = std::function<void(std::span<const uint8_t> pixels)>;

  GlyphRenderer(const BitmapFont& font, const GlyphLayout& layout);

  int PixelWidth(int columns) const;
  int64_t PixelHeight(int64_t rows) const;
  // The rows' pixel rows in order, continuing the picture drawn so far.
  void DrawRow(std::span<const uint8_t> cells, const PixelRowSink& sink);

 private:
  // How often a pixel row of the font at this height of the picture repeats.
  int Repeats(int64_t sourceRow) const;

  const BitmapFont& font_;
  GlyphLayout layout_;
  int cellWidth_;
  std::vector<uint8_t> line_;    // a pixel row at scale 1
  std::vector<uint8_t> scaled_;  // and as wide as the scale makes it
  int64_t sourceRow_ = 0;
};

}  // namespace pixels
