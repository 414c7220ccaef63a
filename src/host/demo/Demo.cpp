// A test picture on the virtual PC, shown by the terminal host: every
// attribute, every CP437 glyph, blinking text, the cursor and the mouse
// pointer, and a status line with the last key and the mouse.
#include <cstdio>
#include <string>
#include <string_view>

#include "host/RunOnTerminal.h"
#include "pc/Machine.h"
#include "pc/Registers.h"
#include "pc/RunTimeError.h"
#include "pc/WordWrap.h"

namespace {

constexpr char Hex[] = "0123456789ABCDEF";

bool SameMouse(const pc::Registers& a, const pc::Registers& b) {
  return a.BX == b.BX && a.CX == b.CX && a.DX == b.DX;
}

// The demo on the machine it is given: its interrupts, its video memory,
// its keyboard port and its standard output.
class Demo {
 public:
  explicit Demo(pc::Machine& machine) : machine_(machine) {}

  // Until Esc; R ends it with a run-time error (a pc::RunTimeError is
  // thrown), and the host's signals go through.
  void Run();

 private:
  pc::Registers Call(uint8_t vector, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0,
                     uint16_t dx = 0);
  void Put(int column, int row, uint8_t character, uint8_t attribute);
  void Text(int column, int row, std::string_view text, uint8_t attribute);
  void DrawPicture(int rows, bool blink);
  void ShowStatus(int rows, uint16_t key, const pc::Registers& mouse);

  pc::Machine& machine_;
};

pc::Registers Demo::Call(uint8_t vector, uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
  pc::Registers r;
  r.AX = ax, r.BX = bx, r.CX = cx, r.DX = dx;
  machine_.Intr(vector, r);
  return r;
}

void Demo::Put(int column, int row, uint8_t character, uint8_t attribute) {
  uint8_t* cell = machine_.Ptr(0xB800, pc::WrapToWord((row * 80 + column) * 2));
  cell[0] = character;
  cell[1] = attribute;
}

void Demo::Text(int column, int row, std::string_view text, uint8_t attribute) {
  for (char c : text) {
    if (column >= 80) break;
    Put(column++, row, static_cast<uint8_t>(c), attribute);
  }
}

void Demo::DrawPicture(int rows, bool blink) {
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < 80; ++column)
      Put(column, row, row < 25 ? ' ' : 0xB1, row < 25 ? 0x07 : 0x08);
  }
  Text(0, 0, " Host demo: arrows move, B blink, 2/5 rows, Enter prints, R fails, Esc quits ", 0x1F);
  // All 256 attributes: background down, foreground across.
  for (int attribute = 0; attribute < 256; ++attribute) {
    const int column = (attribute & 0x0F) * 3, row = 1 + (attribute >> 4);
    Put(column, row, Hex[attribute >> 4], static_cast<uint8_t>(attribute));
    Put(column + 1, row, Hex[attribute & 0x0F], static_cast<uint8_t>(attribute));
  }
  // All 256 characters, sixteen to a row.
  for (int character = 0; character < 256; ++character) {
    Put(50 + (character & 0x0F), 1 + (character >> 4), static_cast<uint8_t>(character), 0x0B);
  }
  for (int i = 0; i < 16; ++i) {
    Put(49, 1 + i, Hex[i], 0x08);
    Put(50 + i, 17, Hex[i], 0x08);
  }
  Text(68, 2, "\xc9\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xbb", 0x0E);
  Text(68, 3, "\xba \x01 \x02 \x03 \x04 \xba", 0x0E);
  Text(68, 4, "\xc8\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xbc", 0x0E);
  Text(0, 18, blink ? "Blinking (bit 7 blinks):" : "Bright backgrounds (bit 7):", 0x07);
  Text(30, 18, " This text blinks ", 0x8E);
  Text(50, 18, " White on red ", 0xCF);
  Text(
      0, 19,
      "\xb0\xb0\xb1\xb1\xb2\xb2\xdb\xdb\xdf\xdc\xdd\xde \xe0\xe1\xe2\xe3 \xae\xaf \x10\x11\x1e\x1f",
      0x0A);
}

// The last key, the last byte at the keyboard port and the mouse.
void Demo::ShowStatus(int rows, uint16_t key, const pc::Registers& mouse) {
  const uint8_t port60 = machine_.In(0x60);
  char line[81];
  std::snprintf(line, sizeof line, " key %04X  port 60h %02X  mouse %3d,%3d  buttons %d  rows %d ",
                key, port60, mouse.CX, mouse.DX, mouse.BX, rows);
  Text(0, rows - 2, std::string(line) + std::string(80, ' '), 0x70);
}

void Demo::Run() {
  int rows = 25;
  bool blink = true;
  int cursorRow = 21, cursorColumn = 10;
  uint16_t lastKey = 0;
  Call(0x10, 0x0003);
  Call(0x33, 0x0000);
  Call(0x33, 0x0001);
  Call(0x10, 0x0100, 0, 0x0607);  // an underline cursor
  DrawPicture(rows, blink);
  pc::Registers shownMouse;
  shownMouse.BX = 0xFFFF;
  for (;;) {
    Call(0x10, 0x0200, 0, 0, static_cast<uint16_t>((cursorRow << 8) | cursorColumn));
    // Poll without drawing until something happens: a round of this loop
    // that changes nothing lets the machine wait for input.
    pc::Registers mouse;
    bool keyWaiting = false;
    do {
      mouse = Call(0x33, 0x0003);
      keyWaiting = !(Call(0x16, 0x0100).Flags & pc::Registers::ZeroFlag);
    } while (!keyWaiting && SameMouse(mouse, shownMouse));
    if (!SameMouse(mouse, shownMouse)) {
      shownMouse = mouse;
      ShowStatus(rows, lastKey, mouse);
    }
    if (!keyWaiting) continue;
    lastKey = Call(0x16, 0x0000).AX;
    const uint8_t scan = lastKey >> 8, character = lastKey & 0xFF;
    if (lastKey == 0x011B) break;
    if (character == 'r' || character == 'R')
      throw pc::RunTimeError(100);  // the way out of a failed read
    if (scan == 0x48 && cursorRow > 0) --cursorRow;
    if (scan == 0x50 && cursorRow < rows - 1) ++cursorRow;
    if (scan == 0x4B && cursorColumn > 0) --cursorColumn;
    if (scan == 0x4D && cursorColumn < 79) ++cursorColumn;
    if (character == '\r') machine_.WriteStandardOutput("Enter pressed \x01 \xb0\xb1\xb2\r\n");
    if (character == 'b' || character == 'B' || character == '2' || character == '5') {
      if (character == 'b' || character == 'B') blink = !blink;
      if (character == '2') rows = 25, Call(0x10, 0x0003);
      if (character == '5') rows = 50, Call(0x10, 0x1112);
      Call(0x10, 0x1003, blink ? 1 : 0);
      Call(0x10, 0x0100, 0, 0x0607);
      DrawPicture(rows, blink);
    }
    ShowStatus(rows, lastKey, mouse);
  }
  Call(0x33, 0x0002);
  machine_.WriteStandardOutput("Tessera host demo: bye.\r\n");
}

}  // namespace

int main() {
  return host::RunOnTerminal(
      [](pc::Machine& machine) {
        Demo(machine).Run();
        return 0;
      },
      "");
}
