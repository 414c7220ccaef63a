#include "host/KeySequences.h"

#include "host/KeyMap.h"

namespace host {
namespace {

// xterm's and kitty's modifier parameter is 1 + a bit mask.
Modifiers ModifiersOf(int parameter) {
  const int bits = parameter > 0 ? parameter - 1 : 0;
  Modifiers modifiers;
  modifiers.Shift = bits & 1;
  modifiers.Alt = bits & 2;
  modifiers.Ctrl = bits & 4;
  if (bits & 64) modifiers.Locks |= pc::shift::CapsLock;
  if (bits & 128) modifiers.Locks |= pc::shift::NumLock;
  return modifiers;
}

KeyReport::Event EventOf(int parameter) {
  switch (parameter) {
    case 2: return KeyReport::Event::Repeat;
    case 3: return KeyReport::Event::Release;
    default: return KeyReport::Event::Press;
  }
}

std::optional<NamedKey> LetterKey(char final) {
  switch (final) {
    case 'A': return NamedKey::Up;
    case 'B': return NamedKey::Down;
    case 'C': return NamedKey::Right;
    case 'D': return NamedKey::Left;
    case 'H': return NamedKey::Home;
    case 'F': return NamedKey::End;
    case 'P': return NamedKey::F1;
    case 'Q': return NamedKey::F2;
    case 'R': return NamedKey::F3;
    case 'S': return NamedKey::F4;
    default: return std::nullopt;
  }
}

// The VT220 numbers of "CSI n ~", as xterm and rxvt use them.
std::optional<NamedKey> TildeKey(int number) {
  switch (number) {
    case 1:
    case 7: return NamedKey::Home;
    case 2: return NamedKey::Insert;
    case 3: return NamedKey::Delete;
    case 4:
    case 8: return NamedKey::End;
    case 5: return NamedKey::PgUp;
    case 6: return NamedKey::PgDn;
    case 11: return NamedKey::F1;
    case 12: return NamedKey::F2;
    case 13: return NamedKey::F3;
    case 14: return NamedKey::F4;
    case 15: return NamedKey::F5;
    case 17: return NamedKey::F6;
    case 18: return NamedKey::F7;
    case 19: return NamedKey::F8;
    case 20: return NamedKey::F9;
    case 21: return NamedKey::F10;
    case 23: return NamedKey::F11;
    case 24: return NamedKey::F12;
    default: return std::nullopt;
  }
}

// rxvt: Shift with a cursor key ends in a lower-case letter (CSI a..d), Ctrl
// with it in SS3 a..d.
std::optional<NamedKey> LowerArrow(char final) {
  if (final < 'a' || final > 'd') return std::nullopt;
  return LetterKey(static_cast<char>(final - 'a' + 'A'));
}

// Kitty's code points for keys that have no character (the private use
// area), and the legacy control codes it keeps for four of them.
constexpr int KittyCapsLock = 57358, KittyScrollLock = 57359, KittyNumLock = 57360;
constexpr int KittyPause = 57362;
constexpr int KittyKeypadZero = 57399, KittyKeypadNine = 57408;
constexpr int KittyLeftShift = 57441, KittyRightShift = 57447;

std::optional<KeyReport> Report(std::optional<pc::KeyInfo> key, KeyReport::Event type) {
  if (!key) return std::nullopt;
  return KeyReport{*key, type};
}

std::optional<pc::KeyInfo> KittyFunctionalKey(int code, Modifiers modifiers) {
  const uint8_t flags = modifiers.ShiftFlags();
  switch (code) {
    case 9: return NamedKeyInfo(NamedKey::Tab, modifiers);
    case 13:
    case 57414: return NamedKeyInfo(NamedKey::Enter, modifiers);
    case 27: return NamedKeyInfo(NamedKey::Esc, modifiers);
    case 127: return NamedKeyInfo(NamedKey::Backspace, modifiers);
    case 57409: return CharacterKeyInfo('.', modifiers);
    case 57410: return CharacterKeyInfo('/', modifiers);
    case 57411: return CharacterKeyInfo('*', modifiers);
    case 57412: return CharacterKeyInfo('-', modifiers);
    case 57413: return CharacterKeyInfo('+', modifiers);
    case 57415: return CharacterKeyInfo('=', modifiers);
    case 57417: return NamedKeyInfo(NamedKey::Left, modifiers);
    case 57418: return NamedKeyInfo(NamedKey::Right, modifiers);
    case 57419: return NamedKeyInfo(NamedKey::Up, modifiers);
    case 57420: return NamedKeyInfo(NamedKey::Down, modifiers);
    case 57421: return NamedKeyInfo(NamedKey::PgUp, modifiers);
    case 57422: return NamedKeyInfo(NamedKey::PgDn, modifiers);
    case 57423: return NamedKeyInfo(NamedKey::Home, modifiers);
    case 57424: return NamedKeyInfo(NamedKey::End, modifiers);
    case 57425: return NamedKeyInfo(NamedKey::Insert, modifiers);
    case 57426: return NamedKeyInfo(NamedKey::Delete, modifiers);
    // The shift and lock keys themselves: a make code, nothing to type.
    case KittyCapsLock: return pc::KeyInfo{0x3A, 0, flags};
    case KittyScrollLock: return pc::KeyInfo{0x46, 0, flags};
    case KittyNumLock: return pc::KeyInfo{0x45, 0, flags};
    // With Ctrl, Pause is Break, which the PC reports on the Scroll Lock key.
    case KittyPause:
      return pc::KeyInfo{static_cast<uint8_t>(modifiers.Ctrl ? 0x46 : 0x45), 0, flags};
    case KittyLeftShift: return pc::KeyInfo{0x2A, 0, flags};
    case KittyRightShift: return pc::KeyInfo{0x36, 0, flags};
    case 57442:
    case 57448: return pc::KeyInfo{0x1D, 0, flags};  // Ctrl
    case 57443:
    case 57449: return pc::KeyInfo{0x38, 0, flags};  // Alt
    default: break;
  }
  if (code >= KittyKeypadZero && code <= KittyKeypadNine) {
    return CharacterKeyInfo(static_cast<char32_t>('0' + code - KittyKeypadZero), modifiers);
  }
  return std::nullopt;
}

// "CSI code[:shifted[:base]] ; modifiers[:event] u". The code is the key's
// unshifted character; with Shift the shifted one is typed, and the base
// layout key (when the layout is not US) tells which key it was.
std::optional<KeyReport> KittyKey(const ControlSequence& s) {
  const int code = s.Parameter(0, 0);
  const Modifiers modifiers = ModifiersOf(s.Parameter(1, 0, 1));
  const KeyReport::Event type = EventOf(s.Parameter(1, 1, 1));
  if (auto key = KittyFunctionalKey(code, modifiers)) return Report(key, type);
  if (code < 0x20 || code > 0x10FFFF) return std::nullopt;

  char32_t typed = static_cast<char32_t>(code);
  if (modifiers.Shift) {
    const int shifted = s.Parameter(0, 1);
    if (shifted > 0) {
      typed = static_cast<char32_t>(shifted);
    } else if (typed >= 'a' && typed <= 'z') {
      typed = typed - 'a' + 'A';
    }
  }
  std::optional<pc::KeyInfo> key = CharacterKeyInfo(typed, modifiers);
  const int base = s.Parameter(0, 2);
  if (key && base >= 0x20 && base < 0x7F) {
    const uint8_t scanCode = pc::KeyForCharacter(static_cast<char>(base))->ScanCode;
    if ((key->BiosKey >> 8) == key->ScanCode) {
      key->BiosKey = static_cast<uint16_t>((scanCode << 8) | (key->BiosKey & 0xFF));
    }
    key->ScanCode = scanCode;
  }
  return Report(key, type);
}

}  // namespace

std::optional<KeyReport> DecodeKeySequence(const ControlSequence& s) {
  if (s.Private || s.Intermediate) return std::nullopt;
  const KeyReport::Event type = EventOf(s.Parameter(1, 1, 1));

  if (s.Introducer == 'O') {
    // Old xterms put the modifier right after SS3 ("ESC O 5 P").
    const Modifiers modifiers = ModifiersOf(s.Parameter(s.Parameters.size() > 1 ? 1 : 0, 0, 1));
    if (s.Final == 'M') return Report(NamedKeyInfo(NamedKey::Enter, modifiers), type);
    if (auto key = LowerArrow(s.Final)) {
      Modifiers ctrl = modifiers;
      ctrl.Ctrl = true;
      return Report(NamedKeyInfo(*key, ctrl), type);
    }
    if (auto key = LetterKey(s.Final)) return Report(NamedKeyInfo(*key, modifiers), type);
    return std::nullopt;
  }

  const Modifiers modifiers = ModifiersOf(s.Parameter(1, 0, 1));
  switch (s.Final) {
    case 'u': return KittyKey(s);
    case 'Z': {
      Modifiers shifted = modifiers;
      shifted.Shift = true;
      return Report(NamedKeyInfo(NamedKey::Tab, shifted), type);
    }
    case '[':  // the Linux console's F1 to F5: "ESC [ [ A" to "ESC [ [ E"
      if (s.After < 'A' || s.After > 'E') return std::nullopt;
      return Report(
          NamedKeyInfo(static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + (s.After - 'A')),
                       modifiers),
          type);
    case '~':
    case '$':
    case '^':
    case '@': {
      const int number = s.Parameter(0, 0);
      if (number == 27 && s.Final == '~') {
        // xterm's modifyOtherKeys: "CSI 27 ; modifiers ; character ~".
        const int character = s.Parameter(2, 0);
        if (character < 0x80)
          return Report(ByteKeyInfo(static_cast<uint8_t>(character), modifiers), type);
        return Report(CharacterKeyInfo(static_cast<char32_t>(character), modifiers), type);
      }
      const auto key = TildeKey(number);
      if (!key) return std::nullopt;
      // rxvt marks Shift with '$', Ctrl with '^' and both with '@'.
      Modifiers rxvt = modifiers;
      rxvt.Shift = rxvt.Shift || s.Final == '$' || s.Final == '@';
      rxvt.Ctrl = rxvt.Ctrl || s.Final == '^' || s.Final == '@';
      return Report(NamedKeyInfo(*key, rxvt), type);
    }
    default: break;
  }
  if (auto key = LowerArrow(s.Final)) {
    Modifiers shifted = modifiers;
    shifted.Shift = true;
    return Report(NamedKeyInfo(*key, shifted), type);
  }
  if (auto key = LetterKey(s.Final)) return Report(NamedKeyInfo(*key, modifiers), type);
  return std::nullopt;
}

}  // namespace host
