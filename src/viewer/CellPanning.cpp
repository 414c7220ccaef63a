#include <algorithm>

#include "viewer/CellPager.h"

namespace {
constexpr int16_t PanStep = 8;  // columns, a tab stop's worth
}  // namespace

// A pan keeps the lines on screen and shows other columns of them, so it
// repaints the whole page, at the line's speed when that is emulated. The
// last step stops where the picture's last column meets the screen's.
void CellPager::PanLeft() {
  const auto left = static_cast<int16_t>(std::max(leftColumn_ - PanStep, 0));
  if (left == leftColumn_) return;
  leftColumn_ = left;
  PaintPage();
}

void CellPager::PanRight() {
  const int16_t lastLeft = std::max<int16_t>(lineWidth_ - PageSpan::ScreenColumns, 0);
  const auto left = static_cast<int16_t>(std::min<int>(leftColumn_ + PanStep, lastLeft));
  if (left <= leftColumn_) return;
  leftColumn_ = left;
  PaintPage();
}
