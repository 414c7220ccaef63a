/*
 * Erasing and runs of blanks go through one put, which charges the budget before the canvas grows;
 * only clearing everything bypasses it.
 */
#include "ansi/GridCanvas.h"

#include <algorithm>

#include "ansi/CellWriter.h"

void GridCanvas::Put(int32_t pos, uint8_t ch, uint8_t attr, int32_t count) {
  // Charged first, because the gap's cost is measured from end_, which Reach moves.
  if (!Spend(pos, count)) return;
  Reach(pos);
  cells_.Put(pos, ch, attr, count);
  end_ = std::max(end_, pos + count);
}

void GridCanvas::WriteBlankRows(int32_t count, uint8_t attr) {
  while (count > 0) {
    const int32_t n = std::min(count, Width - Column);
    Put(CursorPos(), ' ', attr, n);
    count -= n;
    Column += n;
    if (Column == Width) NextRow();
  }
}

void GridCanvas::EraseInRow(int32_t which, uint8_t attr) {
  const int32_t start = Row * Width;
  switch (which) {
    case 0: Put(start + Column, ' ', attr, Width - Column); break;
    case 1: Put(start, ' ', attr, Column + 1); break;
    case 2: Put(start, ' ', attr, Width); break;
  }
}

void GridCanvas::EraseInCanvas(int32_t which, uint8_t attr) {
  switch (which) {
    case 0: {
      EraseInRow(0, attr);
      const int32_t below = (Row + 1) * Width;
      // At width 80, row 2 and end_ 250, this blanks cells 240 to 319.
      Put(below, ' ', attr, std::max(RowEnd() - below, 0));
      break;
    }
    case 1:
      EraseInRow(1, attr);
      Put(0, ' ', attr, Row * Width);
      break;
    case 2: Clear(); break;
  }
}

void GridCanvas::Clear() {
  cells_.Empty();
  // Were filled_ kept, FillAhead would skip blanks; the spent budget and saved cursor stay.
  end_ = filled_ = Row = Column = 0;
}
