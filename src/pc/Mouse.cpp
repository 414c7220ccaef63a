/*
 * Answers INT 33h from the registers and keeps the pointer inside the text screen in driver
 * pixels. Direct moves, moves by cell and the position query share one clamp, while a reset
 * computes the centre itself.
 */
#include "pc/Mouse.h"

#include <algorithm>

namespace pc {

bool Mouse::Interrupt(Registers& regs, int rows, int columns) {
  switch (regs.AX) {
    case 0x0000:
      Reset(rows, columns);
      regs.AX = 0xFFFF;  // installed
      regs.BX = 2;       // two buttons
      return true;
    case 0x0001: Show(); return false;
    case 0x0002: Hide(); return false;
    case 0x0003:
      // The screen may have fewer rows than when the pointer was placed.
      MoveTo(x_, y_, rows, columns);
      regs.BX = buttons_;
      regs.CX = static_cast<uint16_t>(x_);
      regs.DX = static_cast<uint16_t>(y_);
      return false;
    case 0x0004:
      // The registers are read as signed, so 0xFFFF is -1 and clamps to 0, not to the far edge.
      MoveTo(static_cast<int16_t>(regs.CX), static_cast<int16_t>(regs.DX), rows, columns);
      return true;
    default: return false;
  }
}

void Mouse::Reset(int rows, int columns) {
  // At -1, a single Show brings the pointer up.
  counter_ = -1;
  x_ = static_cast<int16_t>(columns * CellPixels / 2);
  y_ = static_cast<int16_t>(rows * CellPixels / 2);
}

void Mouse::MoveTo(int x, int y, int rows, int columns) {
  // With 80 columns x stays within 0 to 639.
  x_ = static_cast<int16_t>(std::clamp(x, 0, columns * CellPixels - 1));
  y_ = static_cast<int16_t>(std::clamp(y, 0, rows * CellPixels - 1));
}

void Mouse::MoveToCell(int column, int row, int rows, int columns) {
  MoveTo(column * CellPixels, row * CellPixels, rows, columns);
}

}  // namespace pc
