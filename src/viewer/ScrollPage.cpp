/*
 * Scrolls the full-width window of the given rows by one line with a single INT 10h call.
 */
#include "viewer/ScrollPage.h"

namespace {
constexpr uint8_t LastColumn = 79;
}  // namespace

void ScrollPageByOneLine(bios::Services& bios, int16_t rows, uint8_t fill,
                         ScrollDirection direction) {
  bios::Registers regs;
  regs.SetAH(direction == ScrollDirection::Down ? 0x07 : 0x06);  // 07h moves the content down
  regs.SetAL(1);
  regs.SetBH(fill);
  regs.SetCH(0);
  regs.SetCL(0);
  // BIOS rows count from 0: 25 rows end at 24.
  regs.SetDH(static_cast<uint8_t>(rows - 1));
  regs.SetDL(LastColumn);
  bios.Intr(0x10, regs);
}
