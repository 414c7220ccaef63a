#pragma once
#include <cstdint>
#include <span>

#include "ansi/CellFileLimits.h"

class CellWriter;

// The picture as a grid of rows of Width cells, kept in the cell file: a
// cursor with a row and a column, text written at it, erasing. The canvas
// grows downward as it is written, with blanks in the gaps, so that every
// cell below its end has been written; Complete then makes its last row
// whole. Rows and columns count from 0; the cursor never leaves the
// canvas's width or its row bound.
class GridCanvas {
 public:
  static constexpr int32_t MaxRows = MaxCellFileLines;

  // `blank` is the attribute of the cells the canvas grows by.
  GridCanvas(CellWriter& cells, int16_t width, uint8_t blank)
      : Width(width), cells_(cells), blank_(blank) {}

  // Cells from the cursor on, wrapping to the next row past the last column.
  void Write(std::span<const uint8_t> text, uint8_t attr);
  void WriteBlanks(int32_t count, uint8_t attr);

  void MoveTo(int64_t row, int64_t column);
  void MoveBy(int64_t rows, int64_t columns) { MoveTo(Row + rows, Column + columns); }
  void NextRow() { MoveTo(Row + 1, 0); }
  void SaveCursor() { savedRow_ = Row, savedColumn_ = Column; }
  void RestoreCursor() { MoveTo(savedRow_, savedColumn_); }

  // 0: from the cursor to the end, 1: from the start to the cursor, 2: all.
  void EraseInRow(int32_t which, uint8_t attr);
  void EraseInCanvas(int32_t which, uint8_t attr);

  // Fills the last row up with blanks.
  void Complete() { Reach(RowEnd()); }
  // The cells written so far.
  int32_t End() const { return end_; }

  const int16_t Width;
  int32_t Row = 0, Column = 0;

 private:
  int32_t CursorPos() const { return Row * Width + Column; }
  // One past the last cell of the row the canvas ends in.
  int32_t RowEnd() const { return (end_ + Width - 1) / Width * Width; }
  // Makes the canvas reach cell `pos`: blanks up to it.
  void Reach(int32_t pos);
  void Put(int32_t pos, uint8_t ch, uint8_t attr, int32_t count);
  // Empties the canvas and homes the cursor.
  void Clear();

  CellWriter& cells_;
  uint8_t blank_;
  int32_t end_ = 0;
  int32_t savedRow_ = 0, savedColumn_ = 0;
};
