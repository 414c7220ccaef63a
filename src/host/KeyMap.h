#pragma once
#include <cstdint>
#include <optional>

#include "pc/Keys.h"

namespace host {

// The modifiers a terminal reports with a key.
struct Modifiers {
  bool Shift = false, Ctrl = false, Alt = false;
  uint8_t Locks = 0;  // pc::shift::CapsLock and NumLock bits
  uint8_t ShiftFlags() const;
};

// The keys terminals name rather than type.
enum class NamedKey : uint8_t {
  Esc,
  Enter,
  Tab,
  Backspace,
  Insert,
  Delete,
  Home,
  End,
  PgUp,
  PgDn,
  Up,
  Down,
  Left,
  Right,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

// The key as a PC keyboard and its BIOS report it with these modifiers:
// Alt before Ctrl before Shift, as the BIOS looks at them.
pc::KeyInfo NamedKeyInfo(NamedKey key, Modifiers modifiers);

// The key that types a character: printable ASCII with its US keyboard scan
// code, or a character of code page 437 with scan code 0. Nothing for a
// character the PC cannot type.
std::optional<pc::KeyInfo> CharacterKeyInfo(char32_t character, Modifiers modifiers);

// The key of a byte a terminal sends in its legacy encoding: printable ASCII,
// control codes as Ctrl with a key, CR and LF as Enter, 08h and 7Fh as
// Backspace, TAB, ESC.
std::optional<pc::KeyInfo> ByteKeyInfo(uint8_t byte, Modifiers modifiers);

}  // namespace host
