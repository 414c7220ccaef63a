#include "ansi/GridCanvas.h"

#include <algorithm>

#include "ansi/CellWriter.h"

void GridCanvas::Reach(int32_t pos) {
  if (pos <= end_) return;
  cells_.Put(end_, ' ', blank_, pos - end_);
  end_ = pos;
}

void GridCanvas::Put(int32_t pos, uint8_t ch, uint8_t attr, int32_t count) {
  Reach(pos);
  cells_.Put(pos, ch, attr, count);
  end_ = std::max(end_, pos + count);
}

void GridCanvas::Write(std::span<const uint8_t> text, uint8_t attr) {
  while (!text.empty()) {
    const int32_t pos = CursorPos();
    const auto n = std::min<std::size_t>(text.size(), Width - Column);
    Reach(pos);
    cells_.Put(pos, text.first(n), attr);
    end_ = std::max(end_, pos + static_cast<int32_t>(n));
    text = text.subspan(n);
    Column += static_cast<int32_t>(n);
    if (Column == Width) NextRow();
  }
}

void GridCanvas::WriteBlanks(int32_t count, uint8_t attr) {
  while (count > 0) {
    const int32_t n = std::min(count, Width - Column);
    Put(CursorPos(), ' ', attr, n);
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
  end_ = Row = Column = 0;
}
