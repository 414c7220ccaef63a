/*
 * Calls the mouse driver with the function number in AX and arguments and results in the shared
 * regs_. Each method sets AX anew, since the block keeps what the previous call left there.
 */
#include "platform/MouseDriver.h"

namespace {

constexpr uint8_t MouseInterrupt = 0x33;

}  // namespace

void MouseDriver::Reset() {
  regs_.AX = 0x0000;
  bios_.Intr(MouseInterrupt, regs_);
}

void MouseDriver::Show() {
  regs_.AX = 0x0001;
  bios_.Intr(MouseInterrupt, regs_);
}

void MouseDriver::Hide() {
  regs_.AX = 0x0002;
  bios_.Intr(MouseInterrupt, regs_);
}

void MouseDriver::Read(int16_t& x, int16_t& y, uint16_t& buttons) {
  regs_.AX = 0x0003;
  bios_.Intr(MouseInterrupt, regs_);
  // The cast keeps the bits: FFFFh reads as -1.
  x = static_cast<int16_t>(regs_.CX);
  y = static_cast<int16_t>(regs_.DX);
  buttons = regs_.BX;
}

void MouseDriver::MoveTo(int16_t x, int16_t y) {
  regs_.AX = 0x0004;
  regs_.CX = static_cast<uint16_t>(x);
  regs_.DX = static_cast<uint16_t>(y);
  bios_.Intr(MouseInterrupt, regs_);
}
