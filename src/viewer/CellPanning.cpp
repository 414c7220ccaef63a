#include <algorithm>

#include "viewer/FileView.h"

using enum PaintMode;

namespace {
constexpr int16_t PanStep = 8;  // columns, a tab stop's worth
}  // namespace

// A pan keeps the lines on screen and shows other columns of them, so it
// repaints the whole page, at the line's speed when that is emulated. The
// last step stops where the picture's last column meets the screen's.
void FileView::PanLeft() {
  const auto left = static_cast<int16_t>(std::max(LeftColumn - PanStep, 0));
  if (left == LeftColumn) return;
  LeftColumn = left;
  PaintCells(TopPos, WholePage);
}

void FileView::PanRight() {
  const int16_t lastLeft = std::max<int16_t>(LineWidth - ScreenColumns, 0);
  const auto left = static_cast<int16_t>(std::min<int>(LeftColumn + PanStep, lastLeft));
  if (left <= LeftColumn) return;
  LeftColumn = left;
  PaintCells(TopPos, WholePage);
}
