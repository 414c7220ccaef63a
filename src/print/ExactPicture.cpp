/*
 * Turns rows of cells into PNG pixels in their exact colours. The constructor gathers the distinct
 * colours and thereby settles the form: palette indexes, or RGB when palette_ ends up empty.
 * DrawRow then has the renderer mark each pixel as foreground or background and replaces the mark
 * by the cell's colour.
 */
#include "print/ExactPicture.h"

namespace print {
namespace {

// The attribute each cell is drawn with: its glyph's pixels as 0, the
// foreground, and the rest as 1, the background.
constexpr uint8_t Sides = 0x10;
constexpr uint8_t Foreground = 0;

}  // namespace

ExactPicture::ExactPicture(const ExactColours& exact, int cellPixels)
    : exact_(exact), cellPixels_(cellPixels) {
  const auto add = [this](pc::Rgb colour) {
    // One colour past the limit is enough to decide for RGB, so gathering stops there. That last
    // index may wrap in its byte, but it goes unused once the palette is cleared.
    if (index_.size() > pixels::PngWriter::MostColours) return;
    if (index_.try_emplace(Key(colour), static_cast<uint8_t>(palette_.size())).second)
      palette_.push_back({colour.R, colour.G, colour.B});
  };
  add(exact.Blank.Foreground);
  add(exact.Blank.Background);
  for (const ExactColours::Pair& pair : exact.Cells) {
    add(pair.Foreground);
    add(pair.Background);
  }
  if (palette_.size() > pixels::PngWriter::MostColours) palette_.clear();
}

// Call once per row, from the top down: firstCell_ moves on by the row's columns, so with 80
// columns the second row takes its colours from cell 80.
void ExactPicture::DrawRow(std::span<const uint8_t> cells, pixels::GlyphRenderer& renderer,
                           pixels::PngWriter& writer) {
  const std::size_t columns = cells.size() / 2;
  cells_.assign(cells.begin(), cells.end());
  colours_.resize(columns);
  for (std::size_t column = 0; column < columns; ++column) {
    // The piece's own attribute is replaced, so that the renderer's output tells only the two
    // sides apart.
    cells_[2 * column + 1] = Sides;
    colours_[column] = exact_.At(firstCell_ + column);
  }
  firstCell_ += columns;
  const bool rgb = palette_.empty();
  const auto width = static_cast<std::size_t>(cellPixels_);
  pixels_.resize(columns * width * (rgb ? 3 : 1));
  renderer.DrawRow(cells_, [&](std::span<const uint8_t> sides) {
    uint8_t* pixel = pixels_.data();
    for (std::size_t column = 0; column < columns; ++column) {
      const ExactColours::Pair& pair = colours_[column];
      const std::span<const uint8_t> cell = sides.subspan(column * width, width);
      if (rgb) {
        for (const uint8_t side : cell) {
          const pc::Rgb colour = side == Foreground ? pair.Foreground : pair.Background;
          *pixel++ = colour.R, *pixel++ = colour.G, *pixel++ = colour.B;
        }
      } else {
        const uint8_t foreground = index_[Key(pair.Foreground)];
        const uint8_t background = index_[Key(pair.Background)];
        for (const uint8_t side : cell) *pixel++ = side == Foreground ? foreground : background;
      }
    }
    writer.WriteRow(pixels_);
  });
}

}  // namespace print
