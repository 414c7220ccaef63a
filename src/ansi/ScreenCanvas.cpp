/*
 * Erases, fills and shifts cells on the terminal's screen around the cursor the canvas keeps.
 * Requests are cut to the piece's width and the screen's rows before cells are touched, so
 * oversized counts do no extra work. Of these steps only clearing the whole canvas moves the
 * cursor.
 */
#include "ansi/ScreenCanvas.h"

#include <tuple>

#include "ansi/AreaScroll.h"

void ScreenCanvas::EraseInRow(int32_t which, uint8_t attr) {
  switch (which) {
    case 0: screen_.Fill(row_, column_, width_, attr); break;
    case 1: screen_.Fill(row_, 0, column_ + 1, attr); break;
    case 2: screen_.Fill(row_, 0, width_, attr); break;
  }
}

// The cursor's row is erased in part and the rows below or above it whole; on the last or first
// row that range is empty.
void ScreenCanvas::EraseInCanvas(int32_t which, uint8_t attr) {
  switch (which) {
    case 0:
      EraseInRow(0, attr);
      screen_.FillRows(row_ + 1, rows_, attr);
      break;
    case 1:
      EraseInRow(1, attr);
      screen_.FillRows(0, row_, attr);
      break;
    case 2:
      screen_.FillRows(0, rows_, attr);
      row_ = column_ = 0;
      break;
  }
}

void ScreenCanvas::FillArea(int32_t top, int32_t left, int32_t rows, int32_t columns, uint8_t ch,
                            uint8_t attr) {
  std::tie(left, columns) = ClipColumns(left, columns);
  // Added in 64 bits, since a large row count could overflow 32 before the clamp.
  const auto bottom = static_cast<int32_t>(std::clamp<int64_t>(int64_t{top} + rows, 0, rows_));
  for (int32_t row = std::max(top, 0); row < bottom; ++row)
    for (int32_t column = left; column < left + columns; ++column)
      screen_.Put(row, column, ch, attr);
}

void ScreenCanvas::ScrollArea(int32_t top, int32_t left, int32_t rows, int32_t columns,
                              int32_t lines, uint8_t attr) {
  top = std::clamp(top, 0, int32_t{rows_});
  // Depends on the clamped top: what remains below it bounds the rows.
  rows = std::clamp(rows, 0, rows_ - top);
  std::tie(left, columns) = ClipColumns(left, columns);
  const BlankedRows blanked = ScrollAreaRows(top, rows, lines, [&](int32_t from, int32_t to) {
    screen_.Move(from, left, to, left, columns);
  });
  FillArea(blanked.Top, left, blanked.Count, columns, ' ', attr);
}

void ScreenCanvas::InsertCells(int32_t count, uint8_t attr) {
  count = std::clamp(count, 0, width_ - column_);
  // Moved before the blanks are written, which would otherwise overwrite cells still to be kept.
  // At column 70 of 80, inserting 4 moves 6 cells to column 74 and blanks 70 to 73.
  screen_.Move(row_, column_, row_, column_ + count, width_ - column_ - count);
  screen_.Fill(row_, column_, column_ + count, attr);
}

void ScreenCanvas::DeleteCells(int32_t count, uint8_t attr) {
  count = std::clamp(count, 0, width_ - column_);
  screen_.Move(row_, column_ + count, row_, column_, width_ - column_ - count);
  // The gap opens at the row's right end: deleting 4 of 80 columns blanks 76 to 79.
  screen_.Fill(row_, width_ - count, width_, attr);
}
