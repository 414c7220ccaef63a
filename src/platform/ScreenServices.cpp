/*
 * Drives an 80-column text screen by two routes: direct copies into video memory for rectangles
 * and whole screens, and video BIOS interrupt 10h for the page, cursor, blinking and single
 * characters. Code that touches cells hides the mouse pointer first and shows it again afterwards,
 * so that the pointer's own drawing does not mix with them. Some calls feed later ones: PollMouse
 * feeds MouseIn, ReadVideoPage feeds PutChar and HideCursor, SaveScreen must precede
 * RestoreScreen, and HideCursor records the shape RestoreCursor puts back.
 */
#include "platform/ScreenServices.h"

#include <cstring>

#include "platform/Bios.h"
#include "platform/Crt.h"
#include "platform/Dos.h"
#include "platform/MouseDriver.h"

namespace {

constexpr uint16_t ScreenBytes = 4000;  // 80 x 25 cells, whatever the rows on screen
constexpr uint8_t RetraceBit = 0x08;

uint8_t* VideoMemoryOf(const ScreenServices& screen) {
  return screen.VideoMemory ? screen.VideoMemory : bios::RealPtr(screen.VideoSegment(), 0);
}

}  // namespace

void ScreenServices::PollMouse() {
  mousedriver::MouseRead(Mouse.X, Mouse.Y, Mouse.Buttons);
  // Cells are 8 driver pixels each way: X 0 to 7 is column 1, and X 632 is column 80.
  Mouse.Column = static_cast<uint8_t>(Mouse.X / 8 + 1);
  Mouse.Row = static_cast<uint8_t>(Mouse.Y / 8 + 1);
}

bool ScreenServices::MouseIn(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) const {
  // Both corners belong to the rectangle, and the position is the one from the last poll.
  return x1 <= Mouse.Column && Mouse.Column <= x2 && y1 <= Mouse.Row && Mouse.Row <= y2;
}

void ScreenServices::MoveMouse(int16_t x, int16_t y) { mousedriver::MouseMoveTo(x, y); }

void ScreenServices::PutImage(uint16_t x, uint16_t y, uint16_t width, uint16_t height,
                              const uint8_t* image) {
  mousedriver::MouseHide();
  uint8_t* video = VideoMemoryOf(*this);
  uint16_t k = 0;
  for (uint16_t row = y; row < y + height; ++row) {
    for (uint16_t column = x; column < x + width; ++column) {
      // The cell's character and attribute move together, as one word. The
      // offset is a 16-bit word, as on the PC: a rectangle a caller got wrong
      // lands in the video segment, never outside the machine's memory.
      const auto offset = static_cast<uint16_t>((row * 80 + column) * 2);
      std::memcpy(video + offset, image + k * 2, 2);
      ++k;
    }
  }
  mousedriver::MouseShow();
}

void ScreenServices::WaitRetrace() {
  // Waiting out a retrace already under way first makes the second loop stop at the start of a
  // fresh one, leaving its full length for drawing.
  while (bios::PortIn(0x3DA) & RetraceBit) {}
  while (!(bios::PortIn(0x3DA) & RetraceBit)) {}
}

uint16_t ScreenServices::VideoSegment() const {
  return crt::LastMode() == crt::Mono ? 0xB000 : 0xB800;
}

void ScreenServices::ReadVideoPage() {
  bios::Registers regs;
  regs.SetAH(0x0F);
  bios::Intr(0x10, regs);
  VideoPage = regs.BH();
}

void ScreenServices::SetBlink(bool enable) {
  bios::Registers regs;
  regs.AX = 0x1003;
  regs.SetBL(enable ? 1 : 0);
  bios::Intr(0x10, regs);
}

void ScreenServices::SaveScreen() {
  mousedriver::MouseHide();
  // There is one slot, so a save needs its restore before the next save.
  SavedScreen = static_cast<uint8_t*>(dos::GetMem(ScreenBytes));
  std::memcpy(SavedScreen, VideoMemoryOf(*this), ScreenBytes);
  mousedriver::MouseShow();
}

void ScreenServices::RestoreScreen() {
  mousedriver::MouseHide();
  std::memcpy(VideoMemoryOf(*this), SavedScreen, ScreenBytes);
  dos::FreeMem(SavedScreen, ScreenBytes);
  SavedScreen = nullptr;
  mousedriver::MouseShow();
}

void ScreenServices::PutChar(char ch) {
  mousedriver::MouseHide();
  bios::Registers regs;
  // Function 09h writes at the cursor without moving it; CX is the repeat count.
  regs.SetAH(0x09);
  regs.SetAL(static_cast<uint8_t>(ch));
  regs.SetBL(crt::TextAttr());
  regs.SetBH(static_cast<uint8_t>(VideoPage));
  regs.CX = 1;
  bios::Intr(0x10, regs);
  mousedriver::MouseShow();
}

void ScreenServices::HideCursor() {
  bios::Registers regs;
  regs.SetAH(0x03);
  regs.SetBH(static_cast<uint8_t>(VideoPage));
  bios::Intr(0x10, regs);
  // The shape has to be read before the call below replaces it.
  CursorShape.Start = regs.CH();
  CursorShape.End = regs.CL();
  regs.SetAH(0x01);
  // Bit 5 of the start line, set here, turns the cursor off.
  regs.CX = 0xFFFF;
  bios::Intr(0x10, regs);
}

void ScreenServices::RestoreCursor() {
  bios::Registers regs;
  regs.SetAH(0x01);
  regs.SetCH(static_cast<uint8_t>(CursorShape.Start));
  regs.SetCL(static_cast<uint8_t>(CursorShape.End));
  bios::Intr(0x10, regs);
}

void ScreenServices::SetColors(uint8_t fore, uint8_t back) {
  crt::TextColor(fore);
  crt::TextBackground(back);
}
