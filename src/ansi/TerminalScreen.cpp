/*
 * Keeps a terminal's cells in one heap block, narrowing the width until the rows fit, and shifts
 * them in place when the screen scrolls or cells move.
 */
#include "ansi/TerminalScreen.h"

#include <algorithm>
#include <cstring>

namespace {
// As many of `columns` as one heap block holds in rows of `rows`.
int16_t ColumnsInABlock(int16_t columns, int16_t rows) {
  const uint32_t rowBytes =
      TerminalScreen::CellBytes * static_cast<uint32_t>(std::max<int16_t>(rows, 1));
  return static_cast<int16_t>(
      std::min<uint32_t>(static_cast<uint32_t>(columns), dos::MaxBlock / rowBytes));
}
}  // namespace

// The size of cells_ is worked out from the narrowed columns_, so columns_ must stay declared
// before cells_.
TerminalScreen::TerminalScreen(dos::Runtime& dos, int16_t columns, int16_t rows, uint8_t blank)
    : columns_(ColumnsInABlock(columns, rows)),
      rows_(rows),
      cells_(dos, static_cast<uint16_t>(columns_ * rows * CellBytes)) {
  FillRows(0, rows_, blank);
}

void TerminalScreen::ScrollUp(uint8_t blank) {
  const std::span<uint8_t> cells = cells_.Bytes();
  std::copy(cells.begin() + static_cast<std::ptrdiff_t>(RowStart(1)), cells.end(), cells.begin());
  FillRows(rows_ - 1, rows_, blank);
}

void TerminalScreen::Move(int32_t fromRow, int32_t fromColumn, int32_t toRow, int32_t toColumn,
                          int32_t count) {
  // Clipped at the kept width on both sides: with 80 columns, 10 cells from column 75 to 70 become
  // 5. A start past the width gives a negative count, and nothing moves.
  count = std::min({count, columns_ - fromColumn, columns_ - toColumn});
  if (count <= 0) return;
  uint8_t* const cells = cells_.Data();
  std::memmove(cells + RowStart(toRow) + static_cast<std::size_t>(toColumn) * CellBytes,
               cells + RowStart(fromRow) + static_cast<std::size_t>(fromColumn) * CellBytes,
               static_cast<std::size_t>(count) * CellBytes);
}
