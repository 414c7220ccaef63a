#pragma once
#include <cstdint>
#include <string_view>

#include "platform/Bios.h"

namespace pc {
class Machine;
}

// The console layer: text modes, the text attribute, the cursor, text output
// at the cursor, standard output, waits and BIOS key input.
namespace crt {

constexpr uint16_t CO80 = 3;
constexpr uint16_t Mono = 7;
constexpr uint16_t Font8x8 = 0x100;  // with CO80: 80 x 50

// What the console remembers between calls (the attribute, a key's pending
// scan code, the mode) lives in the machine, in the BIOS data area's
// inter-application area, so that every machine starts with a console of
// its own; this object only knows where to find it.
class Console {
 public:
  Console(pc::Machine& machine, bios::Services& bios) : machine_(machine), bios_(bios) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  void TextMode(uint16_t mode);
  uint16_t LastMode();
  void SetDirectVideo(bool on);

  void TextColor(uint8_t color);       // attr := (attr and 70h) or (c and 0Fh), +80h when c > 15
  void TextBackground(uint8_t color);  // attr := (attr and 8Fh) or ((b and 7) shl 4)
  uint8_t TextAttr();
  void SetTextAttr(uint8_t attr);

  void ClrScr();
  void ClrEol();
  void GotoXY(uint8_t column, uint8_t row);  // 1-based
  uint8_t WhereX();
  uint8_t WhereY();
  // At the cursor, in the current attribute; every byte, a control code too,
  // is one character and moves the cursor on by one column.
  void Write(std::string_view text);

  // Standard output: the text, then CR LF. It shows on the console and reaches
  // the person's terminal after the program ends.
  void WriteLn(std::string_view text);

  void Delay(uint16_t milliseconds);
  // The PC's clock with microsecond precision, for waits finer than whole
  // milliseconds.
  uint64_t NowMicros();
  // Lets the screen be shown when a frame is due, then sleeps until the
  // deadline; returns at once when the deadline has already passed.
  void SleepUntilMicros(uint64_t deadlineMicros);

  bool KeyPressed();
  char ReadKey();  // an extended key reads as 0, then its scan code
  static char UpCase(char c);
  // Throws pc::ProgramExit, which ends the program where its run began.
  [[noreturn]] static void Halt(int exitCode);

 private:
  void EnsureState();
  uint8_t Field(uint16_t field);
  void SetField(uint16_t field, uint8_t value);
  uint8_t ActivePage();
  uint8_t ScreenRows();
  void Video(bios::Registers& regs);
  void SetCursor(uint8_t row, uint8_t column);
  void ReadCursor(uint8_t& row, uint8_t& column);
  void ScrollUp(uint8_t lines, uint8_t top, uint8_t bottom);
  void PutCell(uint8_t row, uint8_t column, uint8_t ch);
  void Output(std::string_view text, bool controls);

  pc::Machine& machine_;
  bios::Services& bios_;
};

}  // namespace crt
