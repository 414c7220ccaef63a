/*
 * Writes blanks and erases on the grid; the cells go through Put, which charges the budget before
 * it grows the canvas, so a refused write changes no cell.
 */
#include "ansi/GridCanvas.h"

#include <algorithm>

#include "ansi/CellWriter.h"

void GridCanvas::Put(int32_t pos, uint8_t ch, uint8_t attr, int32_t count) {
  if (!ChargeBudget(pos, count)) return;
  GrowTo(pos);
  cells_.Put(pos, ch, attr, count);
  end_ = std::max(end_, pos + count);
}

void GridCanvas::WriteBlankRows(int32_t count, uint8_t attr) {
  while (count > 0) {
    const int32_t n = std::min(count, width_ - column_);
    Put(CursorPos(), ' ', attr, n);
    count -= n;
    column_ += n;
    if (column_ == width_) NextRow();
  }
}

void GridCanvas::EraseInRow(int32_t which, uint8_t attr) {
  const int32_t start = row_ * width_;
  switch (which) {
    case 0: Put(start + column_, ' ', attr, width_ - column_); break;
    case 1: Put(start, ' ', attr, column_ + 1); break;
    case 2: Put(start, ' ', attr, width_); break;
  }
}

void GridCanvas::EraseInCanvas(int32_t which, uint8_t attr) {
  switch (which) {
    case 0: {
      EraseInRow(0, attr);
      const int32_t below = (row_ + 1) * width_;
      // Erasing the cursor's row may have moved the end, so RowEnd is taken after it; with nothing
      // below, the count is 0.
      Put(below, ' ', attr, std::max(RowEnd() - below, 0));
      break;
    }
    case 1:
      EraseInRow(1, attr);
      Put(0, ' ', attr, row_ * width_);
      break;
    case 2: Clear(); break;
  }
}

void GridCanvas::Clear() {
  cells_.EmptyFile();
  // The budget and the saved cursor stay, so repeated clearing wins no new allowance.
  end_ = filled_ = row_ = column_ = 0;
}
