/*
 * Scrolls a rectangle of the text screen through BIOS interrupt 10h; its zero-based corners are
 * inclusive, and the emptied lines take the fill attribute.
 */
#include "platform/Bios.h"
#include "viewer/FileView.h"

void FileView::ScrollWindow(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom, uint8_t lines,
                            uint8_t fill, uint8_t direction) {
  bios::Registers regs;
  regs.SetAH(direction != 0 ? 0x07 : 0x06);  // 07h moves the content down
  regs.SetAL(lines);
  regs.SetBH(fill);
  regs.SetCH(top);
  regs.SetCL(left);
  regs.SetDH(bottom);
  regs.SetDL(right);
  bios::Intr(0x10, regs);
}
