#include "ansi/TundraDrawPicture.h"

#include <array>
#include <utility>

#include "ansi/AttributeComposition.h"
#include "ansi/CellWriter.h"
#include "ansi/GridCanvas.h"
#include "ansi/SourceWindow.h"
#include "platform/PictureFormat.h"
#include "platform/ViewerSettings.h"

namespace {

constexpr uint8_t EndOfText = 26;
// The exact colours are kept for this many cells at most, 24 MB of them:
// the cells past it show the nearest of the sixteen.
constexpr std::size_t MostExactCells = std::size_t{1} << 22;

// The picture's colours as they come, sixteen at most.
class ColourSlots {
 public:
  uint8_t SlotOf(pc::Rgb colour) {
    for (uint8_t slot = 0; slot < used_; ++slot) {
      if (colours_[slot] == colour) return slot;
    }
    if (used_ < colours_.size()) {
      colours_[used_] = colour;
      return used_++;
    }
    overflowed_ = true;
    uint8_t best = 0;
    for (uint8_t slot = 1; slot < used_; ++slot) {
      if (pc::DistanceSquared(colour, colours_[slot]) <
          pc::DistanceSquared(colour, colours_[best])) {
        best = slot;
      }
    }
    return best;
  }
  const std::array<pc::Rgb, 16>& Colours() const { return colours_; }
  // Whether a colour came that the sixteen do not hold.
  bool Overflowed() const { return overflowed_; }

 private:
  std::array<pc::Rgb, 16> colours_{};
  uint8_t used_ = 0;
  bool overflowed_ = false;
};

}  // namespace

Conversion CopyTundraDraw(SourceWindow& source, const SauceHints& hints, CellWriter& cells,
                          int16_t viewMode) {
  ColourSlots slots;
  // The pen starts as the PC's: light grey on black, black taking the first
  // slot so that the blanks the canvas grows by are black.
  uint8_t background = slots.SlotOf(pc::VgaPalette[0]);
  uint8_t foreground = slots.SlotOf(pc::VgaPalette[7]);
  ExactColours exact{.Blank = {pc::VgaPalette[7], pc::VgaPalette[0]}, .Cells = {}};
  ExactColours::Pair pen = exact.Blank;
  // The view modes draw the sixteen colours of the attributes.
  const bool keepExact = viewMode == ViewerSettings::Normal;
  const auto attribute = [&] {
    return ComposeAttribute(
        static_cast<uint8_t>(foreground & 7), static_cast<uint8_t>(background & 7),
        static_cast<AttrFlag>(((foreground & 8) != 0 ? 1 : 0) | ((background & 8) != 0 ? 4 : 0)),
        viewMode, true);
  };
  GridCanvas canvas(cells, cells.LineWidth(), attribute(), GridCanvas::BudgetFor(hints.TextEnd));
  const int32_t end = hints.TextEnd;
  const auto colourAt = [&source](int32_t at) {
    // Four bytes: one unused, then red, green, blue.
    return pc::Rgb{source.ByteAt(at + 1), source.ByteAt(at + 2), source.ByteAt(at + 3)};
  };
  const auto word = [&source](int32_t at) {
    return int64_t{source.ByteAt(at)} << 24 | source.ByteAt(at + 1) << 16 |
           source.ByteAt(at + 2) << 8 | source.ByteAt(at + 3);
  };
  for (int32_t at = static_cast<int32_t>(tnd::Signature.size()); at < end;) {
    uint8_t ch = source.ByteAt(at++);
    if (ch == EndOfText) break;
    if (ch == tnd::Position) {
      if (end - at < 8) break;
      canvas.MoveTo(word(at), word(at + 4));
      at += 8;
      continue;
    }
    if (ch == tnd::Foreground || ch == tnd::Background || ch == tnd::BothColours) {
      const int32_t colours = ch == tnd::BothColours ? 2 : 1;
      if (end - at < 1 + 4 * colours) break;
      const uint8_t op = ch;
      ch = source.ByteAt(at++);
      if ((op & tnd::Foreground) != 0) {
        pen.Foreground = colourAt(at), at += 4;
        foreground = slots.SlotOf(pen.Foreground);
      }
      if ((op & tnd::Background) != 0) {
        pen.Background = colourAt(at), at += 4;
        background = slots.SlotOf(pen.Background);
      }
    }
    const auto cell =
        static_cast<std::size_t>(canvas.Row()) * static_cast<std::size_t>(canvas.Width()) +
        static_cast<std::size_t>(canvas.Column());
    if (keepExact && cell < MostExactCells) {
      if (cell >= exact.Cells.size()) exact.Cells.resize(cell + 1, exact.Blank);
      exact.Cells[cell] = pen;
    }
    canvas.Write(std::span(&ch, 1), attribute());
    if (canvas.EndsPictureAt(source)) break;
  }
  canvas.Complete();
  Conversion result;
  result.Converted = true;
  result.CellCount = canvas.CellCount();
  result.LineWidth = cells.LineWidth();
  result.BrightBackgrounds = true;
  result.Palette = slots.Colours();
  if (keepExact && slots.Overflowed()) result.Exact = std::move(exact);
  return result;
}
