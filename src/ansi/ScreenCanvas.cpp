#include "ansi/ScreenCanvas.h"

void ScreenCanvas::EraseInRow(int32_t which, uint8_t attr) {
  const int32_t start = row_ * width_;
  switch (which) {
    case 0: screen_.Fill(start + column_, width_ - column_, attr); break;
    case 1: screen_.Fill(start, column_ + 1, attr); break;
    case 2: screen_.Fill(start, width_, attr); break;
  }
}

void ScreenCanvas::EraseInCanvas(int32_t which, uint8_t attr) {
  switch (which) {
    case 0:
      EraseInRow(0, attr);
      screen_.Fill((row_ + 1) * width_, (rows_ - row_ - 1) * width_, attr);
      break;
    case 1:
      EraseInRow(1, attr);
      screen_.Fill(0, row_ * width_, attr);
      break;
    case 2:
      screen_.Fill(0, width_ * rows_, attr);
      row_ = column_ = 0;
      break;
  }
}
