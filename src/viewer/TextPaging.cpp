#include "platform/Bios.h"
#include "platform/Crt.h"
#include "viewer/FileView.h"

using enum PaintMode;

namespace {
constexpr uint8_t TAB = 0x09, CR = 0x0D, LF = 0x0A, Blank = 0x20;
constexpr uint8_t TabWidth = 8;
constexpr uint8_t TextAttribute = 0x0F;
constexpr uint8_t ScrollUp = 0, ScrollDown = 1;

void SetCursor(uint16_t page, uint8_t row, uint8_t column) {
  bios::Registers regs;
  regs.SetAH(0x02);
  regs.SetBH(static_cast<uint8_t>(page));
  regs.SetDH(static_cast<uint8_t>(row - 1));
  regs.SetDL(static_cast<uint8_t>(column - 1));
  bios::Intr(0x10, regs);
}
}  // namespace

// Every character goes through the BIOS one at a time, so the emulated
// line's wait can sit before each of them. The bytes past column 80 show
// nothing and are not read.
void FileView::DrawTextLine(uint8_t row) {
  uint8_t column = 1;
  const int32_t last = NextLineStart(TextPainterPos) - 1;
  for (int32_t i = TextPainterPos; i <= last && column <= ScreenColumns; ++i) {
    uint8_t ch = TextByteAt(i);
    uint8_t count = 1;
    if (ch == TAB) {
      ch = Blank;
      count = static_cast<uint8_t>(TabWidth - (column - 1) % TabWidth);
    } else if (ch == CR || ch == LF) {
      ch = Blank;
    }
    for (uint8_t k = 0; k < count; ++k) {
      SetCursor(screen_.VideoPage(), row, column);
      if (settings_.Speed != 0) Pacer.WaitBeforeCell();
      screen_.PutChar(static_cast<char>(ch));
      ++column;
    }
  }
  if (column <= ScreenColumns) {
    SetCursor(screen_.VideoPage(), row, column);
    crt::ClrEol();
  }
  TextPainterPos = last + 1;
}

void FileView::PaintText(int32_t pos, PaintMode mode) {
  screen_.WaitRetrace();
  Pacer.Start(settings_.Speed);
  TextPainterPos = pos;
  const auto lastRow = static_cast<uint8_t>(ScreenRows - 1);
  switch (mode) {
    case WholePage:
      for (int16_t row = 1; row <= ScreenRows; ++row) DrawTextLine(static_cast<uint8_t>(row));
      break;
    case NewTopLine:
      ScrollWindow(0, 0, 79, lastRow, 1, TextAttribute, ScrollDown);
      DrawTextLine(1);
      break;
    case NewBottomLine:
      ScrollWindow(0, 0, 79, lastRow, 1, TextAttribute, ScrollUp);
      TextPainterPos = BottomPos;
      DrawTextLine(static_cast<uint8_t>(ScreenRows));
      break;
    default: break;
  }
}

// TopPos moves first, then BottomPos, so BottomPos stays ScreenRows - 1
// lines below TopPos between moves.

void FileView::TextLineUp() {
  if (TopPos <= 0) return;
  TopPos = PrevLineStart(TopPos);
  BottomPos = PrevLineStart(BottomPos);
  PaintText(TopPos, NewTopLine);
}

void FileView::TextLineDown() {
  if (TopPos >= LastTopPos) return;
  TopPos = NextLineStart(TopPos);
  BottomPos = NextLineStart(BottomPos);
  PaintText(TopPos, NewBottomLine);
}

void FileView::TextPageUp() {
  if (TopPos <= 0) return;
  for (int16_t i = 0; i < ScreenRows; ++i) {
    TopPos = PrevLineStart(TopPos);
    BottomPos = PrevLineStart(BottomPos);
  }
  // BottomPos went back as far as TopPos would have gone past the top.
  if (TopPos == 0) {
    BottomPos = LineStartAfter(0, ScreenRows - 1);
  }
  PaintText(TopPos, WholePage);
}

void FileView::TextPageDown() {
  if (TopPos >= LastTopPos) return;
  for (int16_t i = 0; i < ScreenRows; ++i) {
    TopPos = NextLineStart(TopPos);
    BottomPos = NextLineStart(BottomPos);
  }
  // The last page always ends with the last line on the bottom row.
  if (TopPos > LastTopPos) {
    TopPos = LastTopPos;
    BottomPos = PrevLineStart(ContentLength);
  }
  PaintText(TopPos, WholePage);
}

void FileView::TextGoHome() {
  if (TopPos == 0) return;
  TopPos = 0;
  BottomPos = LineStartAfter(0, ScreenRows - 1);
  PaintText(0, WholePage);
}

void FileView::TextGoEnd() {
  if (TopPos == LastTopPos) return;
  TopPos = LastTopPos;
  BottomPos = PrevLineStart(ContentLength);
  PaintText(TopPos, WholePage);
}
