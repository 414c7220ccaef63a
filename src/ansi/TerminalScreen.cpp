#include "ansi/TerminalScreen.h"

#include <algorithm>

namespace {
// As many of `columns` as one heap block holds in rows of `rows`.
int16_t ColumnsInABlock(int16_t columns, int16_t rows) {
  const uint32_t rowBytes =
      TerminalScreen::CellBytes * static_cast<uint32_t>(std::max<int16_t>(rows, 1));
  return static_cast<int16_t>(
      std::min<uint32_t>(static_cast<uint32_t>(columns), dos::MaxBlock / rowBytes));
}
}  // namespace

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
