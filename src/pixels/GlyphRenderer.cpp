#include "pixels/GlyphRenderer.h"

#include <algorithm>

namespace pixels {
namespace {

// The legacy screen's pixels are 1.35 times as tall as wide.
constexpr int64_t AspectNumerator = 27, AspectDenominator = 20;
// The VGA repeats the eighth column into the ninth for the line-drawing
// characters, so that their lines meet; every other glyph gets a blank one.
constexpr uint8_t FirstLineDrawing = 0xC0, LastLineDrawing = 0xDF;

}  // namespace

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
  const int64_t start = sourceRow * AspectNumerator / AspectDenominator;
  const int64_t end = (sourceRow + 1) * AspectNumerator / AspectDenominator;
  return static_cast<int>(end - start) * layout_.Scale;
}

void GlyphRenderer::DrawRow(std::span<const uint8_t> cells, const PixelRowSink& sink) {
  const int columns = static_cast<int>(cells.size() / 2);
  const int scale = layout_.Scale;
  line_.resize(static_cast<std::size_t>(PixelWidth(columns)));
  for (int glyphRow = 0; glyphRow < font_.Height(); ++glyphRow, ++sourceRow_) {
    auto pixel = line_.begin();
    for (int column = 0; column < columns; ++column) {
      const uint8_t character = cells[2 * static_cast<std::size_t>(column)];
      const uint8_t attribute = cells[2 * static_cast<std::size_t>(column) + 1];
      const auto foreground = static_cast<uint8_t>(attribute & 0x0F);
      const auto background =
          static_cast<uint8_t>(attribute >> 4 & (layout_.BrightBackgrounds ? 0x0F : 0x07));
      for (int x = 0; x < cellWidth_; ++x) {
        const bool repeated = x == font_.Width();
        const bool lit = repeated ? character >= FirstLineDrawing && character <= LastLineDrawing &&
                                        font_.Lit(character, glyphRow, x - 1)
                                  : font_.Lit(character, glyphRow, x);
        pixel = std::fill_n(pixel, scale, lit ? foreground : background);
      }
    }
    for (int repeat = Repeats(sourceRow_); repeat > 0; --repeat) sink(line_);
  }
}

}  // namespace pixels
