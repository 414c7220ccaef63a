#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Dos.h"

// The cells of a terminal's screen of a fixed size, as a piece played onto
// it has left them so far: 2-byte (character, attribute) records, a row
// after the other. Only the columns a screen shows are kept: a wider piece
// is played on its whole width, and what it draws beyond them is seen by no
// one, so a screen takes a few kilobytes of the heap whatever the piece.
class TerminalScreen {
 public:
  static constexpr std::size_t CellBytes = 2;

  // A screen of `columns` by `rows` blanks in `blank`, as many of the
  // columns as one heap block holds. Stops the program with run-time error
  // 203 when the heap lacks room for it.
  TerminalScreen(dos::Runtime& dos, int16_t columns, int16_t rows, uint8_t blank);

  int16_t Columns() const { return columns_; }
  int16_t Rows() const { return rows_; }
  // Row `row` of the screen, `Columns` cells.
  std::span<const uint8_t> Row(int32_t row) const {
    return cells_.Bytes().subspan(RowStart(row), static_cast<std::size_t>(columns_) * CellBytes);
  }

  // A column at or past Columns is not kept.
  void Put(int32_t row, int32_t column, uint8_t ch, uint8_t attr) {
    if (column >= columns_) return;
    uint8_t* const cell =
        cells_.Data() + RowStart(row) + static_cast<std::size_t>(column) * CellBytes;
    cell[0] = ch;
    cell[1] = attr;
  }
  // Blanks in `attr` from column `from` of row `row` up to column `to`.
  void Fill(int32_t row, int32_t from, int32_t to, uint8_t attr) {
    for (int32_t column = from; column < std::min<int32_t>(to, columns_); ++column)
      Put(row, column, ' ', attr);
  }
  // Blanks in `attr` over the rows from `from` up to `to`.
  void FillRows(int32_t from, int32_t to, uint8_t attr) {
    for (int32_t row = from; row < to; ++row) Fill(row, 0, columns_, attr);
  }
  // `count` cells from a place to another, overlapping or not. Only the kept
  // columns move: what lies beyond them is seen by no one.
  void Move(int32_t fromRow, int32_t fromColumn, int32_t toRow, int32_t toColumn, int32_t count);
  // Every row moves up by one; the bottom row becomes blanks in `blank`.
  void ScrollUp(uint8_t blank);

 private:
  std::size_t RowStart(int32_t row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) * CellBytes;
  }

  int16_t columns_;
  int16_t rows_;
  dos::HeapBlock cells_;
};
