#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "ansi/CellFileLimits.h"
#include "ansi/CellWriter.h"

// The picture as a grid of rows of Width cells, kept in the cell file: a
// cursor with a row and a column, text written at it, erasing. The canvas
// grows downward as it is written, with blanks in the gaps, so that every
// cell below its end has been written; Complete then makes its last row
// whole. Rows and columns count from 0; the cursor never leaves the
// canvas's width or its row bound.
//
// A few bytes can ask for a great deal of writing (move far down and write,
// erase the whole canvas, again and again), so the canvas writes no more
// blanks and erased cells than its budget; a write beyond it is dropped and
// the canvas is exhausted.
class GridCanvas {
 public:
  using Target = CellWriter;
  static constexpr int32_t MaxRows = MaxCellFileLines;

  // How many cells a picture of `bytes` may write: enough for a whole screen
  // redrawn a few times over for every byte of it, and a canvas of some size
  // whatever its length.
  static constexpr int64_t BudgetFor(int32_t bytes) {
    constexpr int64_t CellsPerByte = 4096;
    constexpr int64_t CellsOfAnyPicture = 1 << 20;
    return CellsOfAnyPicture + CellsPerByte * bytes;
  }

  // `blank` is the attribute of the cells the canvas grows by.
  GridCanvas(CellWriter& cells, int16_t width, uint8_t blank, int64_t budget)
      : width_(width), cells_(cells), blank_(blank), budget_(budget) {}

  // Cells from the cursor on, wrapping to the next row past the last column.
  void Write(std::span<const uint8_t> text, uint8_t attr);
  void WriteBlanks(int32_t count, uint8_t attr);
  // Cells for the bytes from `from` on, up to `to` or the first byte that
  // `ends` the text, as far as they stay within the cursor's row and go
  // straight into the cell run: the count of bytes written, 0 when Write has
  // to take them.
  template <class Ends>
  std::ptrdiff_t WriteUntil(const uint8_t* from, const uint8_t* to, uint8_t attr, Ends ends);

  void MoveTo(int64_t row, int64_t column);
  void MoveBy(int64_t rows, int64_t columns) { MoveTo(row_ + rows, column_ + columns); }
  void NextRow() { row_ = std::min(row_ + 1, MaxRows - 1), column_ = 0; }
  // A line break: the next row, and the rest of the row the canvas ends in
  // filled ahead with the blanks it gets in the end.
  void BreakLine() {
    if (end_ > row_ * width_ && end_ < (row_ + 1) * width_) FillAhead((row_ + 1) * width_);
    NextRow();
  }
  void SaveCursor() { savedRow_ = row_, savedColumn_ = column_; }
  void RestoreCursor() { MoveTo(savedRow_, savedColumn_); }

  // 0: from the cursor to the end, 1: from the start to the cursor, 2: all.
  void EraseInRow(int32_t which, uint8_t attr);
  void EraseInCanvas(int32_t which, uint8_t attr);

  // Rectangles of the canvas, and parts of the cursor's row, clipped to the
  // canvas: filled, or moved with blanks in `attr` where they left. Moved
  // cells are read back from the cell file, a read and a write each, so
  // moves have a budget of their own besides the canvas's: once it is spent
  // a move is dropped (what it would have filled still is).
  void FillArea(int32_t top, int32_t left, int32_t rows, int32_t columns, uint8_t ch, uint8_t attr);
  // lines > 0 moves the area's cells up, < 0 down.
  void ScrollArea(int32_t top, int32_t left, int32_t rows, int32_t columns, int32_t lines,
                  uint8_t attr);
  // count cells from the cursor on pushed right, the last of them off the
  // row, with blanks at the cursor; or the row from the cursor on moved
  // left by count, with blanks at its end.
  void InsertCells(int32_t count, uint8_t attr);
  void DeleteCells(int32_t count, uint8_t attr);

  // Fills the last row up with blanks, whatever the budget.
  void Complete() { GrowTo(RowEnd()); }

  int16_t Width() const { return width_; }
  int32_t Row() const { return row_; }
  int32_t Column() const { return column_; }
  // A write was dropped for want of budget: the picture ends here.
  bool Exhausted() const { return exhausted_; }
  // After each step: true when the picture ends here, the budget spent (a
  // write was dropped for want of it) or the cell file full.
  bool EndsPictureAt(SourceWindow& source) {
    return exhausted_ || cells_.EndsPictureAt(end_, source);
  }
  // The cells the picture keeps: those written, up to the cell file's bound.
  int32_t CellCount() const { return std::min(end_, cells_.Limit()); }

 private:
  int32_t CursorPos() const { return row_ * width_ + column_; }
  // One past the last cell of the row the canvas ends in.
  int32_t RowEnd() const { return (end_ + width_ - 1) / width_ * width_; }
  // Takes what writing `count` cells at `pos` costs from the budget, the
  // blanks up to `pos` included; false when the budget is short.
  bool ChargeBudget(int32_t pos, int32_t count);
  // Makes the canvas reach cell `pos`: blanks up to it.
  void GrowTo(int32_t pos);
  // Puts the blanks up to `pos` in before the canvas reaches it: they are
  // the cells the canvas gets there whatever follows, since its last row is
  // always made whole, and they cost nothing until it reaches them.
  void FillAhead(int32_t pos) {
    if (pos <= filled_) return;
    const int32_t from = std::max(end_, filled_);
    cells_.Put(from, ' ', blank_, pos - from);
    filled_ = pos;
  }
  void Put(int32_t pos, uint8_t ch, uint8_t attr, int32_t count);
  // Blanks that reach the end of the row, and maybe rows beyond.
  void WriteBlankRows(int32_t count, uint8_t attr);
  // Empties the canvas and homes the cursor.
  void Clear();
  // Copies count cells of one row from `from` to `to`, as far as the move
  // budget goes.
  void CopyCells(int32_t from, int32_t to, int32_t count);

  const int16_t width_;
  int32_t row_ = 0, column_ = 0;
  bool exhausted_ = false;
  CellWriter& cells_;
  uint8_t blank_;
  int64_t budget_;
  int32_t end_ = 0;
  int32_t filled_ = 0;  // the blanks put in ahead reach this far
  int32_t savedRow_ = 0, savedColumn_ = 0;
  // A few times the cells of a wide screen redrawn by moves for each of its
  // rows: more than any piece moves, and a bound on the reading back.
  int64_t moveBudget_ = int64_t{1} << 22;
};

// Inline: the interpreter calls these for every run of text and every move.
inline bool GridCanvas::ChargeBudget(int32_t pos, int32_t count) {
  const int64_t cells = int64_t{std::max(pos - end_, 0)} + count;
  if (cells > budget_) {
    exhausted_ = true;
    return false;
  }
  budget_ -= cells;
  return true;
}

inline void GridCanvas::GrowTo(int32_t pos) {
  if (pos <= end_) return;
  FillAhead(pos);
  end_ = pos;
}

inline void GridCanvas::Write(std::span<const uint8_t> text, uint8_t attr) {
  // Mostly a short run that ends within its row, written over the canvas,
  // right at its end or, on a new row, after the blanks up to it: put in
  // directly, with nothing to wrap.
  const int32_t start = CursorPos();
  const auto count = static_cast<int32_t>(text.size());
  if (count < width_ - column_) [[likely]] {
    if (start > end_) {
      if (!ChargeBudget(start, 0)) return;
      GrowTo(start);
    }
    cells_.Put(start, text, attr);
    end_ = std::max(end_, start + count);
    column_ += count;
    return;
  }
  while (!text.empty()) {
    const int32_t pos = CursorPos();
    const auto n = std::min<std::size_t>(text.size(), width_ - column_);
    // Text costs nothing: it writes no more cells than it has bytes. The
    // blanks before it do.
    if (pos > end_ && !ChargeBudget(pos, 0)) return;
    GrowTo(pos);
    cells_.Put(pos, text.first(n), attr);
    end_ = std::max(end_, pos + static_cast<int32_t>(n));
    text = text.subspan(n);
    column_ += static_cast<int32_t>(n);
    if (column_ == width_) NextRow();
  }
}

template <class Ends>
std::ptrdiff_t GridCanvas::WriteUntil(const uint8_t* from, const uint8_t* to, uint8_t attr,
                                      Ends ends) {
  const int32_t start = CursorPos();
  const std::ptrdiff_t room = std::min<std::ptrdiff_t>(to - from, width_ - column_ - 1);
  if (room <= 0) return 0;
  if (start > end_) {
    if (!ChargeBudget(start, 0)) return 0;
    GrowTo(start);
  }
  const std::ptrdiff_t n = cells_.PutUntil(start, from, from + room, attr, ends);
  end_ = std::max(end_, start + static_cast<int32_t>(n));
  column_ += static_cast<int32_t>(n);
  return n;
}

inline void GridCanvas::WriteBlanks(int32_t count, uint8_t attr) {
  // Mostly a tab, which ends within its row: put in directly, as text is.
  // A write beyond the budget is dropped, and the cursor moves on all the
  // same.
  if (count > 0 && count < width_ - column_) [[likely]] {
    const int32_t start = CursorPos();
    if (ChargeBudget(start, count)) {
      GrowTo(start);
      cells_.Put(start, ' ', attr, count);
      end_ = std::max(end_, start + count);
    }
    column_ += count;
    return;
  }
  WriteBlankRows(count, attr);
}

inline void GridCanvas::MoveTo(int64_t row, int64_t column) {
  row_ = static_cast<int32_t>(std::clamp<int64_t>(row, 0, MaxRows - 1));
  column_ = static_cast<int32_t>(std::clamp<int64_t>(column, 0, width_ - 1));
}
