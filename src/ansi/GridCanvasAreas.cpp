/*
 * Moves and fills parts of the canvas: scrolled rectangles, and cells inserted into or deleted
 * from the cursor's row. Each move goes through CopyCells, one row at a time, and the gap it
 * leaves is then blanked. Moved cells count against both the move budget and the canvas's own.
 */
#include <algorithm>
#include <array>

#include "ansi/AreaScroll.h"
#include "ansi/GridCanvas.h"
#include "ansi/SauceHints.h"

namespace {

// The cells of one row of the widest canvas, as the cell file holds them.
constexpr std::size_t RowBytes = 2 * MaxPictureWidth;

}  // namespace

void GridCanvas::CopyCells(int32_t from, int32_t to, int32_t count) {
  count = std::min(count, static_cast<int32_t>(RowBytes / 2));
  if (count <= 0) return;
  // A move that does not fit gives up what is left of the budget, so shorter ones after it are
  // dropped too.
  if (count > moveBudget_) {
    moveBudget_ = 0;
    return;
  }
  moveBudget_ -= count;
  // Cells the canvas has not reached yet are its blanks.
  std::array<uint8_t, RowBytes> row;
  for (int32_t i = 0; i < count; ++i) row[2 * i] = ' ', row[2 * i + 1] = blank_;
  // With from 100, count 10 and end_ 104, 4 cells are read back and the other 6 stay blanks.
  const int32_t written = std::clamp(end_ - from, 0, count);
  // The whole stretch is read before any of it is put back, so the two ranges may overlap.
  if (written > 0) cells_.ReadBack(from, static_cast<uint16_t>(written), row.data());
  // Put back in runs of one attribute.
  for (int32_t i = 0; i < count;) {
    int32_t j = i;
    std::array<uint8_t, RowBytes / 2> text;
    while (j < count && row[2 * j + 1] == row[2 * i + 1]) text[j - i] = row[2 * j], ++j;
    if (!ChargeBudget(to + i, j - i)) return;
    GrowTo(to + i);
    cells_.Put(to + i, std::span(text).first(static_cast<std::size_t>(j - i)), row[2 * i + 1]);
    end_ = std::max(end_, to + j);
    i = j;
  }
}

void GridCanvas::FillArea(int32_t top, int32_t left, int32_t rows, int32_t columns, uint8_t ch,
                          uint8_t attr) {
  left = std::clamp(left, 0, int32_t{width_});
  columns = std::clamp(columns, 0, width_ - left);
  const int32_t bottom = std::clamp(top + rows, 0, MaxRows);
  if (columns == 0) return;
  for (int32_t row = std::max(top, 0); row < bottom && !exhausted_; ++row)
    Put(row * width_ + left, ch, attr, columns);
}

void GridCanvas::ScrollArea(int32_t top, int32_t left, int32_t rows, int32_t columns, int32_t lines,
                            uint8_t attr) {
  top = std::clamp(top, 0, MaxRows);
  rows = std::clamp(rows, 0, MaxRows - top);
  left = std::clamp(left, 0, int32_t{width_});
  columns = std::clamp(columns, 0, width_ - left);
  const BlankedRows blanked = ScrollAreaRows(top, rows, lines, [&](int32_t from, int32_t to) {
    if (!exhausted_) CopyCells(from * width_ + left, to * width_ + left, columns);
  });
  // Runs even when the moves were dropped, but stops once the canvas is exhausted.
  FillArea(blanked.Top, left, blanked.Count, columns, ' ', attr);
}

void GridCanvas::InsertCells(int32_t count, uint8_t attr) {
  count = std::clamp(count, 0, width_ - column_);
  const int32_t start = CursorPos();
  if (count == 0) return;
  // Copied before the blanks overwrite the source. At width 80, column 70 and count 3, cells 70 to
  // 76 go to 73 to 79, and 70 to 72 turn blank.
  CopyCells(start, start + count, width_ - column_ - count);
  Put(start, ' ', attr, count);
}

void GridCanvas::DeleteCells(int32_t count, uint8_t attr) {
  count = std::clamp(count, 0, width_ - column_);
  const int32_t start = CursorPos();
  if (count == 0) return;
  CopyCells(start + count, start, width_ - column_ - count);
  Put(row_ * width_ + width_ - count, ' ', attr, count);
}
