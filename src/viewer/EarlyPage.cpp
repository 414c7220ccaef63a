#include "viewer/FileView.h"

// Painted without waiting for the retrace, which would hold the conversion up
// for as long as a frame: the page lands on a blank screen in one step
// anyway, and the look at the keyboard that follows shows it. The view
// paints the page again from the cell file once the conversion ends; a page
// no later step of the piece changed is the same screen then, and costs the
// terminal nothing.
void FileView::PaintEarlyPage(const CellsSoFar& cells) {
  if (earlyPageShown_) return;
  const int16_t width = cells.LineWidth();
  if (cells.Count() < int32_t{ScreenRows} * width) return;
  earlyPageShown_ = true;
  LineWidth = width;
  if (cells.BrightBackgrounds()) screen_.SetBlink(false);
  earlyCells_ = &cells;
  PaintRowsAtOnce(0, ScreenRows);
  earlyCells_ = nullptr;
}
