#include "ansi/GridCanvas.h"

#include <algorithm>

#include "ansi/CellWriter.h"

void GridCanvas::Reach(int32_t row) {
  if (row < Rows) return;
  cells_.Put(CellCount(), ' ', blank_, (row + 1 - Rows) * Width);
  Rows = row + 1;
}

void GridCanvas::Write(std::span<const uint8_t> text, uint8_t attr) {
  while (!text.empty()) {
    Reach(Row);
    const auto n = std::min<std::size_t>(text.size(), Width - Column);
    cells_.Put(Row * Width + Column, text.first(n), attr);
    text = text.subspan(n);
    Column += static_cast<int32_t>(n);
    if (Column == Width) NextRow();
  }
}

void GridCanvas::WriteBlanks(int32_t count, uint8_t attr) {
  while (count > 0) {
    Reach(Row);
    const int32_t n = std::min(count, Width - Column);
    cells_.Put(Row * Width + Column, ' ', attr, n);
    count -= n;
    Column += n;
    if (Column == Width) NextRow();
  }
}

void GridCanvas::MoveTo(int64_t row, int64_t column) {
  Row = static_cast<int32_t>(std::clamp<int64_t>(row, 0, MaxRows - 1));
  Column = static_cast<int32_t>(std::clamp<int64_t>(column, 0, Width - 1));
}

void GridCanvas::EraseInRow(int32_t which, uint8_t attr) {
  if (which < 0 || which > 2) return;
  Reach(Row);
  const int32_t start = Row * Width;
  switch (which) {
    case 0: cells_.Put(start + Column, ' ', attr, Width - Column); break;
    case 1: cells_.Put(start, ' ', attr, Column + 1); break;
    case 2: cells_.Put(start, ' ', attr, Width); break;
  }
}

void GridCanvas::EraseInCanvas(int32_t which, uint8_t attr) {
  switch (which) {
    case 0:
      EraseInRow(0, attr);
      cells_.Put((Row + 1) * Width, ' ', attr, (Rows - Row - 1) * Width);
      break;
    case 1:
      EraseInRow(1, attr);
      cells_.Put(0, ' ', attr, Row * Width);
      break;
    case 2: Clear(); break;
  }
}

void GridCanvas::Clear() {
  cells_.Empty();
  Rows = Row = Column = 0;
}
