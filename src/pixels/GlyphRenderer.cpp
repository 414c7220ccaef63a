/*
 * Turns rows of character and attribute bytes into pixel rows of palette numbers. DrawRow builds a
 * font row at scale 1, widens it when the scale is above 1, and hands it to the sink as often as
 * Repeats says. The count of font rows drawn carries over from one DrawRow to the next, so a
 * renderer serves one picture, from the top down.
 */
#include "pixels/GlyphRenderer.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace pixels {
namespace {

// The legacy screen's pixels are 1.35 times as tall as wide.
constexpr int64_t AspectNumerator = 27, AspectDenominator = 20;
// The line-drawing characters, whose eighth column the VGA may repeat into the ninth.
constexpr uint8_t FirstLineDrawing = 0xC0, LastLineDrawing = 0xDF;

// The eight pixels of a glyph row byte as byte masks, leftmost first: an
// 8-pixel glyph row is then drawn in one go, whatever the byte order.
constexpr std::array<std::array<uint8_t, 8>, 256> PixelMasks = [] {
  std::array<std::array<uint8_t, 8>, 256> masks{};
  for (std::size_t bits = 0; bits < masks.size(); ++bits)
    for (std::size_t x = 0; x < 8; ++x) masks[bits][x] = (bits >> (7 - x) & 1) != 0 ? 0xFF : 0;
  return masks;
}();
constexpr uint64_t EveryByte = 0x0101010101010101;

// One 8-pixel glyph row in its two colours.
uint8_t* DrawEight(uint8_t* pixel, uint8_t bits, uint8_t foreground, uint8_t background) {
  uint64_t mask = 0;
  std::memcpy(&mask, PixelMasks[bits].data(), sizeof mask);
  const uint64_t backgrounds = background * EveryByte;
  // Where the mask is FFh the two backgrounds cancel and the foreground is left; where it is 0 the
  // background stays. With foreground 7 and background 1, a set pixel gives 1 ^ (7 ^ 1) = 7.
  const uint64_t row = backgrounds ^ (((foreground * EveryByte) ^ backgrounds) & mask);
  std::memcpy(pixel, &row, sizeof row);
  return pixel + sizeof row;
}

}  // namespace

// The font is kept by reference and must outlive the renderer. A letter spacing of 9 counts only
// beside a font 8 pixels wide.
GlyphRenderer::GlyphRenderer(const BitmapFont& font, const GlyphLayout& layout)
    : font_(font),
      layout_(layout),
      cellWidth_(font.Width() == 8 && layout.LetterSpacing == 9 ? 9 : font.Width()) {}

int GlyphRenderer::PixelWidth(int columns) const { return columns * cellWidth_ * layout_.Scale; }

int64_t GlyphRenderer::PixelHeight(int64_t rows) const {
  int64_t height = rows * font_.Height();
  if (layout_.LegacyAspect) height = height * AspectNumerator / AspectDenominator;
  return height * layout_.Scale;
}

int GlyphRenderer::Repeats(int64_t sourceRow) const {
  if (!layout_.LegacyAspect) return layout_.Scale;
  // Both ends round down, so neighbouring rows meet without a gap and the repeats add up to
  // PixelHeight. Rows 0 and 1 appear once, but row 2 runs from 2 to 4 and appears twice.
  const int64_t start = sourceRow * AspectNumerator / AspectDenominator;
  const int64_t end = (sourceRow + 1) * AspectNumerator / AspectDenominator;
  return static_cast<int>(end - start) * layout_.Scale;
}

void GlyphRenderer::DrawRow(std::span<const uint8_t> cells, const PixelRowSink& sink) {
  const int columns = static_cast<int>(cells.size() / 2);
  const int scale = layout_.Scale;
  const int fontWidth = font_.Width();
  const auto backgroundMask = static_cast<uint8_t>(layout_.BrightBackgrounds ? 0x0F : 0x07);
  const auto foregroundMask = static_cast<uint8_t>(layout_.HighGlyphs ? 0x07 : 0x0F);
  line_.resize(static_cast<std::size_t>(columns * cellWidth_));
  scaled_.resize(static_cast<std::size_t>(PixelWidth(columns)));
  for (int glyphRow = 0; glyphRow < font_.Height(); ++glyphRow, ++sourceRow_) {
    uint8_t* pixel = line_.data();
    for (int column = 0; column < columns; ++column) {
      const uint8_t character = cells[2 * static_cast<std::size_t>(column)];
      const uint8_t attribute = cells[2 * static_cast<std::size_t>(column) + 1];
      const auto foreground = static_cast<uint8_t>(attribute & foregroundMask);
      const auto background = static_cast<uint8_t>(attribute >> 4 & backgroundMask);
      // Bit 3 can't be both glyph choice and brightness, so foregroundMask drops it here:
      // attribute 0Fh gives colour 7 and a glyph from 256 up.
      const int glyph = character + (layout_.HighGlyphs && (attribute & 0x08) != 0 ? 256 : 0);
      const uint8_t* bits = font_.Row(glyph, glyphRow);
      if (fontWidth == 8) {
        pixel = DrawEight(pixel, bits[0], foreground, background);
      } else {
        for (int x = 0; x < fontWidth; ++x)
          *pixel++ = (bits[x >> 3] >> (7 - (x & 7)) & 1) != 0 ? foreground : background;
      }
      if (cellWidth_ > fontWidth) {
        const bool repeats =
            layout_.LineGraphics && character >= FirstLineDrawing && character <= LastLineDrawing;
        const uint8_t eighth = pixel[-1];
        *pixel++ = repeats ? eighth : background;
      }
    }
    std::span<const uint8_t> drawn = line_;
    if (scale > 1) {
      auto to = scaled_.begin();
      for (const uint8_t colour : line_) to = std::fill_n(to, scale, colour);
      drawn = scaled_;
    }
    // The sink sees a buffer that the next glyph row overwrites, so it must use or copy the pixels
    // before it returns.
    for (int repeat = Repeats(sourceRow_); repeat > 0; --repeat) sink(drawn);
  }
}

}  // namespace pixels
