#include "ansi/TerminalScreen.h"

#include <algorithm>

TerminalScreen::TerminalScreen(dos::Runtime& dos, int16_t columns, int16_t rows, uint8_t blank)
    : columns_(columns),
      rows_(rows),
      cells_(dos, static_cast<uint16_t>(static_cast<std::size_t>(columns) *
                                        static_cast<std::size_t>(rows) * CellBytes)) {
  FillRows(0, rows_, blank);
}

void TerminalScreen::ScrollUp(uint8_t blank) {
  const std::span<uint8_t> cells = cells_.Bytes();
  std::copy(cells.begin() + static_cast<std::ptrdiff_t>(RowStart(1)), cells.end(), cells.begin());
  FillRows(rows_ - 1, rows_, blank);
}
