#pragma once
#include <cstdint>
#include <optional>

// The keys of a US PC keyboard as the keyboard controller and the BIOS
// report them: the make code the controller sends, and the word the BIOS
// keyboard interrupt puts into the type-ahead buffer (scan code in the high
// byte, character in the low byte; 0 for an extended key).
namespace pc {

struct KeyInfo {
  uint8_t ScanCode = 0;
  uint16_t BiosKey = 0;
  uint8_t ShiftFlags = 0;  // the flag byte at 0040:0017 while the key is down
  uint8_t Character() const { return static_cast<uint8_t>(BiosKey & 0xFF); }
};

// Bits of the keyboard flag byte at 0040:0017.
namespace shift {
constexpr uint8_t RightShift = 0x01;
constexpr uint8_t LeftShift = 0x02;
constexpr uint8_t Ctrl = 0x04;
constexpr uint8_t Alt = 0x08;
constexpr uint8_t ScrollLock = 0x10;
constexpr uint8_t NumLock = 0x20;
constexpr uint8_t CapsLock = 0x40;
constexpr uint8_t Insert = 0x80;
}  // namespace shift

// Make codes; the break code of a key is its make code or 80h.
namespace scan {
constexpr uint8_t Esc = 0x01;
constexpr uint8_t Backspace = 0x0E;
constexpr uint8_t Tab = 0x0F;
constexpr uint8_t Enter = 0x1C;
constexpr uint8_t Space = 0x39;
constexpr uint8_t F1 = 0x3B;  // F1 to F10 are 3Bh to 44h
constexpr uint8_t F10 = 0x44;
constexpr uint8_t Home = 0x47;
constexpr uint8_t Up = 0x48;
constexpr uint8_t PgUp = 0x49;
constexpr uint8_t Left = 0x4B;
constexpr uint8_t Right = 0x4D;
constexpr uint8_t End = 0x4F;
constexpr uint8_t Down = 0x50;
constexpr uint8_t PgDn = 0x51;
constexpr uint8_t Insert = 0x52;
constexpr uint8_t Delete = 0x53;
constexpr uint8_t Ctrl = 0x1D;
constexpr uint8_t LeftShift = 0x2A;
constexpr uint8_t RightShift = 0x36;
constexpr uint8_t Alt = 0x38;
constexpr uint8_t CapsLock = 0x3A;
constexpr uint8_t NumLock = 0x45;
constexpr uint8_t ScrollLock = 0x46;
constexpr uint8_t BreakBit = 0x80;
constexpr uint8_t GreyPrefix = 0xE0;  // sent before the make code of the grey cursor keys
}  // namespace scan

constexpr KeyInfo ExtendedKey(uint8_t scanCode) {
  return KeyInfo{scanCode, static_cast<uint16_t>(scanCode << 8), 0};
}
constexpr KeyInfo CharacterKey(uint8_t scanCode, uint8_t character, uint8_t shiftFlags = 0) {
  return KeyInfo{scanCode, static_cast<uint16_t>((scanCode << 8) | character), shiftFlags};
}

constexpr KeyInfo KeyEsc = CharacterKey(scan::Esc, 0x1B);
constexpr KeyInfo KeyEnter = CharacterKey(scan::Enter, 0x0D);
constexpr KeyInfo KeyBackspace = CharacterKey(scan::Backspace, 0x08);
constexpr KeyInfo KeyTab = CharacterKey(scan::Tab, 0x09);
constexpr KeyInfo KeyHome = ExtendedKey(scan::Home);
constexpr KeyInfo KeyUp = ExtendedKey(scan::Up);
constexpr KeyInfo KeyPgUp = ExtendedKey(scan::PgUp);
constexpr KeyInfo KeyLeft = ExtendedKey(scan::Left);
constexpr KeyInfo KeyRight = ExtendedKey(scan::Right);
constexpr KeyInfo KeyEnd = ExtendedKey(scan::End);
constexpr KeyInfo KeyDown = ExtendedKey(scan::Down);
constexpr KeyInfo KeyPgDn = ExtendedKey(scan::PgDn);
constexpr KeyInfo KeyInsert = ExtendedKey(scan::Insert);
constexpr KeyInfo KeyDelete = ExtendedKey(scan::Delete);
constexpr KeyInfo KeyF1 = ExtendedKey(scan::F1);

// Shift, Ctrl, Alt and the locks change the flags and give no BIOS key.
constexpr bool IsShiftKey(uint8_t scanCode) {
  switch (scanCode & ~scan::BreakBit) {
    case scan::Ctrl:
    case scan::LeftShift:
    case scan::RightShift:
    case scan::Alt:
    case scan::CapsLock:
    case scan::NumLock:
    case scan::ScrollLock: return true;
    default: return false;
  }
}

// F1 to F10; any other number gives no key (scan code 0).
KeyInfo FunctionKey(int number);

// The key that types a character: printable ASCII (20h-7Eh, with Shift where
// a US keyboard needs it), CR as Enter, TAB, BS and ESC. Nothing for others.
std::optional<KeyInfo> KeyForCharacter(char c);

// Alt with a letter (either case): the letter's scan code and character 0.
// A byte that is not a letter gives no key (scan code 0).
KeyInfo AltLetter(char letter);

}  // namespace pc
