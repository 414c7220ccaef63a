/*
 * Turns characters, function key numbers and Alt letters into the scan code, BIOS key and shift
 * flags a US keyboard gives for them. Two tables built at compile time feed the lookups: the
 * letters' make codes, and a table of printable ASCII that takes its letters from the first.
 * Nothing here changes at run time, so the functions can be called in any order.
 */
#include "pc/Keys.h"

#include <array>

namespace pc {
namespace {

// Make codes of the letters A to Z on a US keyboard.
constexpr std::array<uint8_t, 26> LetterScan = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
static_assert(LetterScan.size() == 26);

struct PrintableKey {
  uint8_t Scan;
  bool Shifted;
};

// The printable characters 20h to 7Eh; letters are filled in from LetterScan.
constexpr std::array<PrintableKey, 95> Printable = [] {
  std::array<PrintableKey, 95> t{};
  auto set = [&t](char c, uint8_t scan, bool shifted) {
    // The table starts at the space, so 'A' (41h) lands at index 21h; a character outside 20h to
    // 7Eh would stop the compile.
    t[static_cast<uint8_t>(c) - 0x20] = {scan, shifted};
  };
  set(' ', 0x39, false);
  const char* digits = "1234567890";
  const char* shiftedDigits = "!@#$%^&*()";
  // The digit row ends with 0, so i = 9 gives '0' and ')' scan code 0Bh.
  for (int i = 0; i < 10; ++i) {
    set(digits[i], static_cast<uint8_t>(0x02 + i), false);
    set(shiftedDigits[i], static_cast<uint8_t>(0x02 + i), true);
  }
  struct Pair {
    char Plain, Shifted;
    uint8_t Scan;
  };
  constexpr Pair pairs[] = {{'-', '_', 0x0C}, {'=', '+', 0x0D},  {'[', '{', 0x1A},
                            {']', '}', 0x1B}, {';', ':', 0x27},  {'\'', '"', 0x28},
                            {'`', '~', 0x29}, {'\\', '|', 0x2B}, {',', '<', 0x33},
                            {'.', '>', 0x34}, {'/', '?', 0x35}};
  for (const Pair& p : pairs) {
    set(p.Plain, p.Scan, false);
    set(p.Shifted, p.Scan, true);
  }
  for (int i = 0; i < 26; ++i) {
    set(static_cast<char>('a' + i), LetterScan[i], false);
    set(static_cast<char>('A' + i), LetterScan[i], true);
  }
  return t;
}();
static_assert(Printable.size() == 0x7E - 0x20 + 1);

}  // namespace

KeyInfo FunctionKey(int number) {
  if (number < 1 || number > 10) return KeyInfo{};
  return ExtendedKey(static_cast<uint8_t>(scan::F1 + number - 1));
}

std::optional<KeyInfo> KeyForCharacter(char c) {
  // Unsigned, so that bytes from 80h up fail the range check below instead of turning into a
  // negative index.
  const uint8_t byte = static_cast<uint8_t>(c);
  switch (byte) {
    case 0x0D: return KeyEnter;
    case 0x09: return KeyTab;
    case 0x08: return KeyBackspace;
    case 0x1B: return KeyEsc;
    default: break;
  }
  if (byte < 0x20 || byte > 0x7E) return std::nullopt;
  const PrintableKey& key = Printable[byte - 0x20];
  return CharacterKey(key.Scan, byte, key.Shifted ? shift::LeftShift : 0);
}

KeyInfo AltLetter(char letter) {
  const uint8_t byte = static_cast<uint8_t>(letter);
  int index = -1;
  if (byte >= 'a' && byte <= 'z') index = byte - 'a';
  if (byte >= 'A' && byte <= 'Z') index = byte - 'A';
  if (index < 0) return KeyInfo{};
  // 'b' and 'B' both reach index 1: scan code 30h, BIOS key 3000h.
  return KeyInfo{LetterScan[index], static_cast<uint16_t>(LetterScan[index] << 8), shift::Alt};
}

}  // namespace pc
