#pragma once
#include <cstdint>
#include <span>

#include "ansi/CellFileLimits.h"

class CellWriter;

// The picture as a grid of rows of Width cells, kept in the cell file: a
// cursor with a row and a column, text written at it, erasing. The canvas
// holds whole rows only, and grows downward, with blank rows, up to the row
// something is written on, so that every cell below its end has been
// written. Rows and columns count from 0; the cursor never leaves the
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

  int32_t CellCount() const { return Rows * Width; }

  const int16_t Width;
  int32_t Row = 0, Column = 0;
  int32_t Rows = 0;  // in the cell file

 private:
  // Makes the canvas reach row `row`.
  void Reach(int32_t row);
  // Empties the canvas and homes the cursor.
  void Clear();

  CellWriter& cells_;
  uint8_t blank_;
  int32_t savedRow_ = 0, savedColumn_ = 0;
};
