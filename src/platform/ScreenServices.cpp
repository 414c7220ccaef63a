/*
 * Works on the text screen two ways: cells are copied straight to and from video memory, while the
 * cursor, colours, video page and single characters go through BIOS or DOS interrupts. PutImage,
 * SaveScreen, RestoreScreen and PutChar hide the mouse pointer before they touch the cells and
 * show it afterwards, so that the pointer is neither saved with the screen nor drawn over. PutChar
 * and HideCursor use the page that ReadVideoPage stored, 0 until it has run.
 */
#include "platform/ScreenServices.h"

#include <cstring>

#include "pc/WordWrap.h"
#include "platform/Platform.h"

namespace {

constexpr uint16_t ScreenBytes = 4000;  // 80 x 25 cells, whatever the rows on screen
constexpr uint8_t RetraceBit = 0x08;

}  // namespace

ScreenServices::ScreenServices(Platform& platform)
    : bios_(platform.Bios()),
      console_(platform.Console()),
      dos_(platform.Dos()),
      mouseDriver_(platform.Mouse()) {}

uint8_t* ScreenServices::VideoMemory() const { return bios_.RealPtr(VideoSegment(), 0); }

void ScreenServices::HideMouse() { mouseDriver_.Hide(); }

void ScreenServices::ShowMouse() { mouseDriver_.Show(); }

// MouseIn tests the cell computed here, so it answers for the last poll and not for the present
// position. X = 639 gives 639 / 8 + 1 = column 80.
void ScreenServices::PollMouse() {
  mouseDriver_.Read(mouse_.X, mouse_.Y, mouse_.Buttons);
  mouse_.Column = static_cast<uint8_t>(mouse_.X / 8 + 1);
  mouse_.Row = static_cast<uint8_t>(mouse_.Y / 8 + 1);
}

bool ScreenServices::MouseIn(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) const {
  return x1 <= mouse_.Column && mouse_.Column <= x2 && y1 <= mouse_.Row && mouse_.Row <= y2;
}

void ScreenServices::MoveMouse(int16_t x, int16_t y) { mouseDriver_.MoveTo(x, y); }

// The image holds its cells row after row without gaps, two bytes each, and k counts through them.
// On screen a row is 80 cells, so row 1, column 2 lands at (80 + 2) * 2 = 164.
void ScreenServices::PutImage(uint16_t x, uint16_t y, uint16_t width, uint16_t height,
                              const uint8_t* image) {
  mouseDriver_.Hide();
  uint8_t* video = VideoMemory();
  uint16_t k = 0;
  for (uint16_t row = y; row < y + height; ++row) {
    for (uint16_t column = x; column < x + width; ++column) {
      // The cell's character and attribute move together, as one word. The
      // offset is a 16-bit word, as on the PC: a rectangle a caller got wrong
      // lands in the video segment, never outside the machine's memory.
      const auto offset = pc::WrapToWord((row * 80 + column) * 2);
      std::memcpy(video + offset, image + k * 2, 2);
      ++k;
    }
  }
  mouseDriver_.Show();
}

void ScreenServices::WaitRetrace() {
  // A retrace already under way is waited out first, so that the return falls at the start of a
  // new one and the caller has its whole length.
  while (bios_.PortIn(0x3DA) & RetraceBit) {}
  while (!(bios_.PortIn(0x3DA) & RetraceBit)) {}
}

uint16_t ScreenServices::VideoSegment() const {
  return console_.LastMode() == crt::Mono ? 0xB000 : 0xB800;
}

void ScreenServices::ReadVideoPage() {
  bios::Registers regs;
  regs.SetAH(0x0F);
  bios_.Intr(0x10, regs);
  videoPage_ = regs.BH();
}

void ScreenServices::SetBlink(bool enable) {
  bios::Registers regs;
  regs.AX = 0x1003;
  regs.SetBL(enable ? 1 : 0);
  bios_.Intr(0x10, regs);
}

void ScreenServices::SetTextColours(const std::array<pc::Rgb, 16>& colours) {
  for (std::size_t colour = 0; colour < colours.size(); ++colour) {
    bios::Registers regs;
    regs.AX = 0x1010;
    // A text colour's number is not its DAC register's number, so the table translates it. The DAC
    // takes six bits for each of red, green and blue.
    regs.BX = pc::TextColourDacRegisters[colour];
    regs.SetDH(pc::SixBitLevel(colours[colour].R));
    regs.SetCH(pc::SixBitLevel(colours[colour].G));
    regs.SetCL(pc::SixBitLevel(colours[colour].B));
    bios_.Intr(0x10, regs);
  }
}

void ScreenServices::SetCodePage(pc::CodePage page) {
  bios::Registers regs;
  regs.AX = 0x6602;
  regs.BX = pc::CodePageNumber(page);
  bios_.Intr(0x21, regs);
}

void ScreenServices::SaveScreen() {
  mouseDriver_.Hide();
  savedScreen_ = dos::HeapBlock(dos_, ScreenBytes);
  std::memcpy(savedScreen_.Data(), VideoMemory(), ScreenBytes);
  mouseDriver_.Show();
}

void ScreenServices::RestoreScreen() {
  if (savedScreen_.Empty()) return;
  mouseDriver_.Hide();
  std::memcpy(VideoMemory(), savedScreen_.Data(), ScreenBytes);
  savedScreen_.Release();
  mouseDriver_.Show();
}

void ScreenServices::PutChar(char ch) {
  mouseDriver_.Hide();
  bios::Registers regs;
  regs.SetAH(0x09);
  regs.SetAL(static_cast<uint8_t>(ch));
  regs.SetBL(console_.TextAttr());
  regs.SetBH(static_cast<uint8_t>(videoPage_));
  // CX is the repeat count. This BIOS call leaves the cursor where it was.
  regs.CX = 1;
  bios_.Intr(0x10, regs);
  mouseDriver_.Show();
}

// The shape is read anew at each call, so a second call before RestoreCursor would save the hidden
// shape.
void ScreenServices::HideCursor() {
  bios::Registers regs;
  regs.SetAH(0x03);
  regs.SetBH(static_cast<uint8_t>(videoPage_));
  bios_.Intr(0x10, regs);
  cursorShape_.Start = regs.CH();
  cursorShape_.End = regs.CL();
  regs.SetAH(0x01);
  // Bit 5 of the start line, set in 0xFF, turns the cursor off.
  regs.CX = 0xFFFF;
  bios_.Intr(0x10, regs);
}

void ScreenServices::RestoreCursor() {
  bios::Registers regs;
  regs.SetAH(0x01);
  regs.SetCH(static_cast<uint8_t>(cursorShape_.Start));
  regs.SetCL(static_cast<uint8_t>(cursorShape_.End));
  bios_.Intr(0x10, regs);
}

void ScreenServices::SetColors(uint8_t fore, uint8_t back) {
  console_.TextColor(fore);
  console_.TextBackground(back);
}
