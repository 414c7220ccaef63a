#include "viewer/EarlyPage.h"

#include <span>

#include "viewer/ShownRows.h"

namespace {
constexpr std::size_t CellBytes = 2;

// The cells a conversion under way has written, as a page's source.
class ConversionSoFar final : public CellSource {
 public:
  explicit ConversionSoFar(const CellsSoFar& cells) : cells_(cells) {}
  void Copy(int32_t first, std::span<uint8_t> dest) override {
    cells_.Copy(first, static_cast<uint16_t>(dest.size() / CellBytes), dest.data());
  }

 private:
  const CellsSoFar& cells_;
};
}  // namespace

// Painted without waiting for the retrace, which would hold the conversion up
// for as long as a frame: the page lands on a blank screen in one step
// anyway, and the look at the keyboard that follows shows it. The view
// paints the page again from the cell file once the conversion ends; a page
// no later step of the piece changed is the same screen then, and costs the
// terminal nothing.
void EarlyPage::Offer(const CellsSoFar& cells) {
  if (shown_) return;
  const int16_t width = cells.LineWidth();
  if (cells.Count() < int32_t{screenRows_} * width) return;
  shown_ = true;
  if (cells.BrightBackgrounds()) screen_.SetBlink(false);
  ConversionSoFar source(cells);
  PaintRowsAtOnce(source, PageSpan(cells.Count(), width, 0, 0, screenRows_),
                  {screen_.VideoMemory(), CellBytes * PageSpan::ScreenColumns * screenRows_});
}
