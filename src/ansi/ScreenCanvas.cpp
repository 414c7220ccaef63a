#include "ansi/ScreenCanvas.h"

void ScreenCanvas::EraseInRow(int32_t which, uint8_t attr) {
  switch (which) {
    case 0: screen_.Fill(row_, column_, width_, attr); break;
    case 1: screen_.Fill(row_, 0, column_ + 1, attr); break;
    case 2: screen_.Fill(row_, 0, width_, attr); break;
  }
}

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
