#include "host/KeyMap.h"

#include <array>

#include "pc/DosCodePage.h"

namespace host {
namespace {

// The words the BIOS stores for a named key alone, with Shift, with Ctrl and
// with Alt.
struct NamedKeyWords {
  uint8_t Scan;
  uint16_t Plain, Shifted, Ctrl, Alt;
};

constexpr std::array<NamedKeyWords, 26> NamedKeys = {{
    {0x01, 0x011B, 0x011B, 0x011B, 0x0100},  // Esc
    {0x1C, 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},  // Enter
    {0x0F, 0x0F09, 0x0F00, 0x9400, 0xA500},  // Tab
    {0x0E, 0x0E08, 0x0E08, 0x0E7F, 0x0E00},  // Backspace
    {0x52, 0x5200, 0x5200, 0x9200, 0xA200},  // Insert
    {0x53, 0x5300, 0x5300, 0x9300, 0xA300},  // Delete
    {0x47, 0x4700, 0x4700, 0x7700, 0x9700},  // Home
    {0x4F, 0x4F00, 0x4F00, 0x7500, 0x9F00},  // End
    {0x49, 0x4900, 0x4900, 0x8400, 0x9900},  // PgUp
    {0x51, 0x5100, 0x5100, 0x7600, 0xA100},  // PgDn
    {0x48, 0x4800, 0x4800, 0x8D00, 0x9800},  // Up
    {0x50, 0x5000, 0x5000, 0x9100, 0xA000},  // Down
    {0x4B, 0x4B00, 0x4B00, 0x7300, 0x9B00},  // Left
    {0x4D, 0x4D00, 0x4D00, 0x7400, 0x9D00},  // Right
    {0x3B, 0x3B00, 0x5400, 0x5E00, 0x6800},  // F1
    {0x3C, 0x3C00, 0x5500, 0x5F00, 0x6900}, {0x3D, 0x3D00, 0x5600, 0x6000, 0x6A00},
    {0x3E, 0x3E00, 0x5700, 0x6100, 0x6B00}, {0x3F, 0x3F00, 0x5800, 0x6200, 0x6C00},
    {0x40, 0x4000, 0x5900, 0x6300, 0x6D00}, {0x41, 0x4100, 0x5A00, 0x6400, 0x6E00},
    {0x42, 0x4200, 0x5B00, 0x6500, 0x6F00}, {0x43, 0x4300, 0x5C00, 0x6600, 0x7000},
    {0x44, 0x4400, 0x5D00, 0x6700, 0x7100},  // F10
    {0x57, 0x8500, 0x8700, 0x8900, 0x8B00},  // F11
    {0x58, 0x8600, 0x8800, 0x8A00, 0x8C00},  // F12
}};
static_assert(NamedKeys.size() == static_cast<size_t>(NamedKey::F12) + 1);

// Ctrl with a key that is not a letter gives a control code for only a few
// keys; the others put nothing into the type-ahead buffer.
uint8_t CtrlCharacter(uint8_t character) {
  if (character >= 'a' && character <= 'z') return character - 'a' + 1;
  if (character >= 'A' && character <= 'Z') return character - 'A' + 1;
  switch (character) {
    case '[':
    case '{': return 0x1B;
    case '\\':
    case '|': return 0x1C;
    case ']':
    case '}': return 0x1D;
    case '6':
    case '^': return 0x1E;
    case '-':
    case '_': return 0x1F;
    case ' ': return ' ';
    default: return 0;
  }
}

// Alt with a digit row key reports a scan code of its own (78h for 1 to 83h
// for =); with any other key it reports the key's scan code and no character.
uint8_t AltScan(uint8_t scan) {
  if (scan >= 0x02 && scan <= 0x0D) return static_cast<uint8_t>(scan + 0x76);
  return scan;
}

}  // namespace

uint8_t Modifiers::ShiftFlags() const {
  uint8_t flags = Locks;
  if (Shift) flags |= pc::shift::LeftShift;
  if (Ctrl) flags |= pc::shift::Ctrl;
  if (Alt) flags |= pc::shift::Alt;
  return flags;
}

pc::KeyInfo NamedKeyInfo(NamedKey key, Modifiers modifiers) {
  const NamedKeyWords& words = NamedKeys[static_cast<size_t>(key)];
  uint16_t word = words.Plain;
  if (modifiers.Alt) {
    word = words.Alt;
  } else if (modifiers.Ctrl) {
    word = words.Ctrl;
  } else if (modifiers.Shift) {
    word = words.Shifted;
  }
  return pc::KeyInfo{words.Scan, word, modifiers.ShiftFlags()};
}

std::optional<pc::KeyInfo> CharacterKeyInfo(char32_t character, Modifiers modifiers) {
  if (character >= 0x80) {
    const int byte = pc::Cp437FromUnicode(character);
    if (byte < 0) return std::nullopt;
    return pc::KeyInfo{0, static_cast<uint16_t>(byte), modifiers.ShiftFlags()};
  }
  if (character < 0x20 || character == 0x7F) return std::nullopt;
  pc::KeyInfo key = *pc::KeyForCharacter(static_cast<char>(character));
  const uint8_t typed = key.Character();
  key.ShiftFlags |= modifiers.ShiftFlags();
  if (modifiers.Alt) {
    key.BiosKey = typed == ' ' ? key.BiosKey : static_cast<uint16_t>(AltScan(key.ScanCode) << 8);
  } else if (modifiers.Ctrl) {
    const uint8_t control = CtrlCharacter(typed);
    key.BiosKey = control ? static_cast<uint16_t>((key.ScanCode << 8) | control) : 0;
    if (typed == '2' || typed == '@') key.BiosKey = 0x0300;
  }
  return key;
}

std::optional<pc::KeyInfo> ByteKeyInfo(uint8_t byte, Modifiers modifiers) {
  switch (byte) {
    case 0x08:
    case 0x7F: return NamedKeyInfo(NamedKey::Backspace, modifiers);
    case 0x09: return NamedKeyInfo(NamedKey::Tab, modifiers);
    case 0x0A:
    case 0x0D: return NamedKeyInfo(NamedKey::Enter, modifiers);
    case 0x1B: return NamedKeyInfo(NamedKey::Esc, modifiers);
    default: break;
  }
  if (byte >= 0x20 && byte < 0x7F) return CharacterKeyInfo(byte, modifiers);
  if (byte >= 0x80) return std::nullopt;
  // The other control codes are what Ctrl with a key sends.
  static constexpr char CtrlKeys[] = "2abcdefghijklmnopqrstuvwxyz[\\]6-";
  static_assert(sizeof(CtrlKeys) - 1 == 0x20);
  modifiers.Ctrl = true;
  return CharacterKeyInfo(static_cast<unsigned char>(CtrlKeys[byte]), modifiers);
}

}  // namespace host
