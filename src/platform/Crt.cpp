/*
 * Runs an 80-column text console on the machine's video and keyboard BIOS. Output is the shared
 * path for text: it reads the cursor once, tracks the position itself while PutCell draws and
 * ScrollUp makes room, and sets the cursor at the end. The attribute, the direct video flag, the
 * last mode and a waiting scan code live in the machine's memory, which EnsureState fills with
 * defaults before they are first used.
 */
#include "platform/Crt.h"

#include <string>

#include "pc/Machine.h"
#include "pc/RunTimeError.h"
#include "pc/WordWrap.h"
#include "platform/Bios.h"

namespace crt {

namespace {

// The console's own variables live in the machine, in the inter-application
// area of the BIOS data area (0040:00F0), so that every machine starts with
// a console of its own. They take 0040:00F0 to 00F6; the file I/O state of
// platform/Dos.cpp follows at 00F8.
constexpr uint16_t BiosSegment = 0x40;
constexpr uint16_t StateOffset = 0xF0;
// Byte offsets from StateOffset. Mode is a word and takes offsets 5 and 6, so a new field can't
// start at 6.
enum : uint16_t {
  Marker = 0,
  Attr = 1,
  DirectVideo = 2,
  PendingFlag = 3,
  PendingScan = 4,
  Mode = 5
};
constexpr uint8_t MarkerValue = 0xC7;

uint16_t At(uint16_t field) { return static_cast<uint16_t>(StateOffset + field); }

constexpr uint8_t ScreenColumns = 80;

}  // namespace

// The marker byte tells a state already set up from memory not yet used; without it, defaults
// would overwrite the attribute on each access.
void Console::EnsureState() {
  if (bios_.MemB(BiosSegment, At(Marker)) == MarkerValue) return;
  bios_.SetMemB(BiosSegment, At(Marker), MarkerValue);
  bios_.SetMemB(BiosSegment, At(Attr), 0x07);
  bios_.SetMemB(BiosSegment, At(DirectVideo), 1);
  bios_.SetMemB(BiosSegment, At(PendingFlag), 0);
  // The BIOS keeps its current mode as one byte, so the word starts without the Font8x8 flag,
  // which only TextMode can add.
  bios_.SetMemW(BiosSegment, At(Mode), bios_.MemB(BiosSegment, 0x49));
}

uint8_t Console::Field(uint16_t field) {
  EnsureState();
  return bios_.MemB(BiosSegment, At(field));
}

void Console::SetField(uint16_t field, uint8_t value) {
  EnsureState();
  bios_.SetMemB(BiosSegment, At(field), value);
}

uint8_t Console::ActivePage() { return bios_.MemB(BiosSegment, 0x62); }
// The BIOS stores the number of the last row, so 24 there means 25 rows.
uint8_t Console::ScreenRows() { return static_cast<uint8_t>(bios_.MemB(BiosSegment, 0x84) + 1); }
void Console::Video(bios::Registers& regs) { bios_.Intr(0x10, regs); }

void Console::SetCursor(uint8_t row, uint8_t column) {
  bios::Registers regs;
  regs.SetAH(0x02);
  regs.SetBH(ActivePage());
  regs.SetDH(row);
  regs.SetDL(column);
  Video(regs);
}

void Console::ReadCursor(uint8_t& row, uint8_t& column) {
  bios::Registers regs;
  regs.SetAH(0x03);
  regs.SetBH(ActivePage());
  Video(regs);
  row = regs.DH();
  column = regs.DL();
}

// Zero lines blanks the whole window, which is how ClrScr uses it. Fresh lines take the current
// text attribute.
void Console::ScrollUp(uint8_t lines, uint8_t top, uint8_t bottom) {
  bios::Registers regs;
  regs.SetAH(0x06);
  regs.SetAL(lines);
  regs.SetBH(TextAttr());
  regs.SetCH(top);
  regs.SetCL(0);
  regs.SetDH(bottom);
  regs.SetDL(ScreenColumns - 1);
  Video(regs);
}

void Console::PutCell(uint8_t row, uint8_t column, uint8_t ch) {
  if (Field(DirectVideo)) {
    const uint16_t segment = bios_.MemB(BiosSegment, 0x49) == Mono ? 0xB000 : 0xB800;
    // A cell is two bytes, character then attribute, counted from the start of the active page:
    // row 1, column 2 lies (80 + 2) * 2 = 164 bytes in.
    const uint16_t offset =
        pc::WrapToWord(bios_.MemW(BiosSegment, 0x4E) + (row * ScreenColumns + column) * 2);
    bios_.SetMemB(segment, offset, ch);
    bios_.SetMemB(segment, static_cast<uint16_t>(offset + 1), TextAttr());
    return;
  }
  // Function 09h writes at the cursor and doesn't move it, so the cursor has to be placed first.
  SetCursor(row, column);
  bios::Registers regs;
  regs.SetAH(0x09);
  regs.SetAL(ch);
  regs.SetBL(TextAttr());
  regs.SetBH(ActivePage());
  regs.CX = 1;
  Video(regs);
}

// Text from the cursor on, wrapping at column 80 and scrolling at the bottom.
// With `controls` CR, LF, BS and BEL act as the console device of standard
// output treats them; without, every byte is a character of its own, so a
// control code typed into a field shows as its glyph and moves on one column.
void Console::Output(std::string_view text, bool controls) {
  const uint8_t rows = ScreenRows();
  uint8_t row, column;
  ReadCursor(row, column);
  // A program may have left the cursor outside the text area; pulling it back keeps the cell
  // offsets below on the screen.
  if (row >= rows) row = static_cast<uint8_t>(rows - 1);
  if (column >= ScreenColumns) column = ScreenColumns - 1;
  auto newLine = [&] {
    if (row + 1 < rows) {
      ++row;
    } else {
      ScrollUp(1, 0, static_cast<uint8_t>(rows - 1));
    }
  };
  for (char c : text) {
    const uint8_t ch = static_cast<uint8_t>(c);
    if (controls && ch == '\r') {
      column = 0;
    } else if (controls && ch == '\n') {
      newLine();
    } else if (controls && ch == '\b') {
      if (column > 0) --column;
    } else if (controls && ch == 0x07) {
      // the bell rings nowhere
    } else {
      PutCell(row, column, ch);
      // The wrap comes at once, not with the next character: filling the bottom right cell already
      // scrolls the screen.
      if (++column == ScreenColumns) {
        column = 0;
        newLine();
      }
    }
  }
  SetCursor(row, column);
}

void Console::TextMode(uint16_t mode) {
  bios::Registers regs;
  // The cast drops the Font8x8 flag, which lies above the low byte, and leaves AH zero.
  regs.AX = static_cast<uint8_t>(mode);  // AH 00h: set mode
  Video(regs);
  if (mode & Font8x8) {
    regs.AX = 0x1112;
    regs.BX = 0;
    Video(regs);
  }
  EnsureState();
  bios_.SetMemW(BiosSegment, At(Mode), mode);
}

uint16_t Console::LastMode() {
  EnsureState();
  return bios_.MemW(BiosSegment, At(Mode));
}

void Console::SetDirectVideo(bool on) { SetField(DirectVideo, on ? 1 : 0); }

void Console::TextColor(uint8_t color) {
  // Keeps the background and clears the blink bit, which colours above 15 set again: 8Eh on
  // attribute 17h gives 1Eh, then 9Eh.
  uint8_t attr = static_cast<uint8_t>((TextAttr() & 0x70) | (color & 0x0F));
  if (color > 15) attr |= 0x80;
  SetTextAttr(attr);
}

void Console::TextBackground(uint8_t color) {
  // Keeps the foreground and the blink bit; only three bits of the colour fit, so 9 gives the same
  // background as 1.
  SetTextAttr(static_cast<uint8_t>((TextAttr() & 0x8F) | ((color & 7) << 4)));
}

uint8_t Console::TextAttr() { return Field(Attr); }
void Console::SetTextAttr(uint8_t attr) { SetField(Attr, attr); }

void Console::ClrScr() {
  ScrollUp(0, 0, static_cast<uint8_t>(ScreenRows() - 1));
  SetCursor(0, 0);
}

void Console::ClrEol() {
  uint8_t row, column;
  ReadCursor(row, column);
  if (column >= ScreenColumns) return;
  bios::Registers regs;
  regs.SetAH(0x09);
  regs.SetAL(' ');
  regs.SetBL(TextAttr());
  regs.SetBH(ActivePage());
  regs.CX = static_cast<uint16_t>(ScreenColumns - column);
  // One call writes all the blanks up to the right edge, and the cursor stays where it was.
  Video(regs);
}

void Console::GotoXY(uint8_t column, uint8_t row) {
  // A place off the screen leaves the cursor where it is.
  if (column < 1 || column > ScreenColumns || row < 1 || row > ScreenRows()) return;
  SetCursor(static_cast<uint8_t>(row - 1), static_cast<uint8_t>(column - 1));
}

uint8_t Console::WhereX() {
  uint8_t row, column;
  ReadCursor(row, column);
  return static_cast<uint8_t>(column + 1);
}

uint8_t Console::WhereY() {
  uint8_t row, column;
  ReadCursor(row, column);
  return static_cast<uint8_t>(row + 1);
}

void Console::Write(std::string_view text) { Output(text, false); }

void Console::WriteLn(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  // Control codes must act here so that the added CR and LF end the line; the same bytes then go
  // to standard output, which Write doesn't reach.
  Output(line, true);
  machine_.WriteStandardOutput(line);
}

void Console::Delay(uint16_t milliseconds) { machine_.Delay(uint64_t{milliseconds} * 1000); }

uint64_t Console::NowMicros() { return machine_.clock().NowMicros(); }

void Console::SleepUntilMicros(uint64_t deadlineMicros) {
  const uint64_t now = machine_.clock().NowMicros();
  // The times are unsigned, so a deadline already past would otherwise wrap round to an enormous
  // wait.
  if (deadlineMicros > now) machine_.Delay(deadlineMicros - now);
}

// Function 01h only looks at the keyboard buffer, so the key stays there for ReadKey. The zero
// flag is set when none waits.
bool Console::KeyPressed() {
  if (Field(PendingFlag)) return true;
  bios::Registers regs;
  regs.SetAH(0x01);
  bios_.Intr(0x16, regs);
  return (regs.Flags & bios::Registers::ZeroFlag) == 0;
}

// Waits for a key. One without a character takes two calls: F1 returns 0 first, then its scan code
// 3Bh, held in the pending fields in between.
char Console::ReadKey() {
  if (Field(PendingFlag)) {
    SetField(PendingFlag, 0);
    return static_cast<char>(Field(PendingScan));
  }
  bios::Registers regs;
  regs.SetAH(0x00);
  bios_.Intr(0x16, regs);
  if (regs.AL() == 0) {
    SetField(PendingFlag, 1);
    SetField(PendingScan, regs.AH());
  }
  return static_cast<char>(regs.AL());
}

char Console::UpCase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Leaves by exception, so destructors on the way out run and whoever runs the program must catch
// it.
void Console::Halt(int exitCode) { throw pc::ProgramExit{exitCode}; }

}  // namespace crt
