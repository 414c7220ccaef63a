#pragma once
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "ansi/ExactColours.h"
#include "pixels/GlyphRenderer.h"
#include "pixels/PngWriter.h"
#include "pixels/Rgb.h"

namespace print {

// A picture of more colours than its cells' attributes name, each cell
// drawn in its exact foreground and background: a palette PNG of them when
// they are 256 at most, an RGB one beyond. The renderer draws each glyph's
// pixels as foreground or background; the colours come from the table.
class ExactPicture {
 public:
  // cellPixels: how wide the renderer draws a cell.
  ExactPicture(const ExactColours& exact, int cellPixels);

  // The picture's palette; none for an RGB picture.
  std::span<const pixels::Rgb> Palette() const { return palette_; }
  // The next row of cells, through the renderer into the writer.
  void DrawRow(std::span<const uint8_t> cells, pixels::GlyphRenderer& renderer,
               pixels::PngWriter& writer);

 private:
  static uint32_t Key(pc::Rgb colour) {
    return uint32_t{colour.R} << 16 | uint32_t{colour.G} << 8 | colour.B;
  }

  const ExactColours& exact_;
  const int cellPixels_;
  std::vector<pixels::Rgb> palette_;
  std::unordered_map<uint32_t, uint8_t> index_;
  std::size_t firstCell_ = 0;  // of the next row
  std::vector<uint8_t> cells_;
  std::vector<ExactColours::Pair> colours_;  // of the row's cells
  std::vector<uint8_t> pixels_;
};

}  // namespace print
