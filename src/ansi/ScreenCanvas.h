#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "ansi/TerminalScreen.h"

class SourceWindow;

// The picture as a terminal of the piece's width and a screen's rows shows
// it while the bytes arrive: the same cursor and the same steps as the grid
// canvas, but on a screen that never grows. The cursor stays on it, and a
// line break or a wrap past its bottom row scrolls it up by a row. Every
// step touches at most the whole screen, so no step can ask for more
// writing than a screen's worth.
class ScreenCanvas {
 public:
  using Target = TerminalScreen;

  // A piece `width` columns wide on `screen`; `blank` is the attribute of
  // the rows a scroll brings in.
  ScreenCanvas(TerminalScreen& screen, int16_t width, uint8_t blank)
      : screen_(screen), width_(width), rows_(screen.Rows()), blank_(blank) {}

  void Write(std::span<const uint8_t> text, uint8_t attr) {
    for (const uint8_t ch : text) PutAndAdvance(ch, attr);
  }
  void WriteBlanks(int32_t count, uint8_t attr) {
    for (int32_t i = 0; i < count; ++i) PutAndAdvance(' ', attr);
  }
  // As the grid canvas's: the bytes that stay within the cursor's row.
  template <class Ends>
  std::ptrdiff_t WriteUntil(const uint8_t* from, const uint8_t* to, uint8_t attr, Ends ends) {
    const std::ptrdiff_t room = std::min<std::ptrdiff_t>(to - from, width_ - column_ - 1);
    std::ptrdiff_t n = 0;
    for (; n < room && !ends(from[n]); ++n)
      screen_.Put(row_, column_ + static_cast<int32_t>(n), from[n], attr);
    column_ += static_cast<int32_t>(n);
    return n;
  }

  void MoveTo(int64_t row, int64_t column) {
    row_ = static_cast<int32_t>(std::clamp<int64_t>(row, 0, rows_ - 1));
    column_ = static_cast<int32_t>(std::clamp<int64_t>(column, 0, width_ - 1));
  }
  void MoveBy(int64_t rows, int64_t columns) { MoveTo(row_ + rows, column_ + columns); }
  void NextRow() {
    column_ = 0;
    if (row_ < rows_ - 1) {
      ++row_;
    } else {
      screen_.ScrollUp(blank_);
    }
  }
  void BreakLine() { NextRow(); }
  void SaveCursor() { savedRow_ = row_, savedColumn_ = column_; }
  void RestoreCursor() { MoveTo(savedRow_, savedColumn_); }

  // 0: from the cursor to the end, 1: from the start to the cursor, 2: all,
  // and the cursor home, as the grid canvas's clearing leaves it.
  void EraseInRow(int32_t which, uint8_t attr);
  void EraseInCanvas(int32_t which, uint8_t attr);

  // As the grid canvas's, on the screen's rows: rectangles filled or moved,
  // cells of the cursor's row pushed right or pulled left.
  void FillArea(int32_t top, int32_t left, int32_t rows, int32_t columns, uint8_t ch, uint8_t attr);
  void ScrollArea(int32_t top, int32_t left, int32_t rows, int32_t columns, int32_t lines,
                  uint8_t attr);
  void InsertCells(int32_t count, uint8_t attr);
  void DeleteCells(int32_t count, uint8_t attr);

  // A screen is always whole, and never ends a picture.
  void Complete() {}
  bool Exhausted() const { return false; }
  bool EndsPictureAt(SourceWindow& /*source*/) const { return false; }

  int16_t Width() const { return width_; }
  int32_t Row() const { return row_; }
  int32_t Column() const { return column_; }

 private:
  // The columns of a rectangle starting at `left` and `columns` wide that
  // lie on the piece's width.
  std::pair<int32_t, int32_t> ClipColumns(int32_t left, int32_t columns) const {
    left = std::clamp(left, 0, int32_t{width_});
    return {left, std::clamp(columns, 0, width_ - left)};
  }
  void PutAndAdvance(uint8_t ch, uint8_t attr) {
    screen_.Put(row_, column_, ch, attr);
    if (++column_ == width_) NextRow();
  }

  TerminalScreen& screen_;
  const int16_t width_;
  const int16_t rows_;
  uint8_t blank_;
  int32_t row_ = 0, column_ = 0;
  int32_t savedRow_ = 0, savedColumn_ = 0;
};
