#include "platform/MouseDriver.h"

#include "platform/Bios.h"

namespace mousedriver {

namespace {

// One register block for every call, as the driver's callers keep it.
bios::Registers Regs;

}  // namespace

void MouseReset() {
  Regs.AX = 0x0000;
  bios::Intr(0x33, Regs);
}

void MouseShow() {
  Regs.AX = 0x0001;
  bios::Intr(0x33, Regs);
}

void MouseHide() {
  Regs.AX = 0x0002;
  bios::Intr(0x33, Regs);
}

void MouseRead(int16_t& x, int16_t& y, uint16_t& buttons) {
  Regs.AX = 0x0003;
  bios::Intr(0x33, Regs);
  x = static_cast<int16_t>(Regs.CX);
  y = static_cast<int16_t>(Regs.DX);
  buttons = Regs.BX;
}

void MouseMoveTo(int16_t x, int16_t y) {
  Regs.AX = 0x0004;
  Regs.CX = static_cast<uint16_t>(x);
  Regs.DX = static_cast<uint16_t>(y);
  bios::Intr(0x33, Regs);
}

}  // namespace mousedriver
