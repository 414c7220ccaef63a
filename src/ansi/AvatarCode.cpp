/*
 * Decodes the one Avatar code at the front of a byte span into a BbsCode, without acting on it.
 * The first byte selects a screen clear, a repeat or a command; for a command the second byte
 * selects the action and how many bytes it needs. Parameters are read only once the span is known
 * to hold them, so an unknown or cut-off code comes back as a default BbsCode with Length 0.
 */
#include "ansi/AvatarCode.h"

#include <algorithm>

namespace {

constexpr uint8_t ClearScreen = 0x0C, Command = 0x16, Repeat = 0x19;
// What the screen is cleared to: the colours every Avatar screen starts in.
constexpr uint8_t StartColours = 0x03;
// Blinking has a command of its own: the colours command leaves it off.
constexpr uint8_t ColourBits = 0x7F;

// The values are the command bytes themselves and count up from 1, so a name inserted midway would
// shift those after it. RepeatPattern shares 0x19 with Repeat but is only matched as the second
// byte.
enum : uint8_t {
  SetColours = 1,
  BlinkOn,
  Up,
  Down,
  Left,
  Right,
  EraseRowEnd,
  GoTo,
  Insert,
  ScrollAreaUp,
  ScrollAreaDown,
  ClearArea,
  InitArea,
  DeleteCharacter,
  RepeatPattern = 0x19,
};

BbsCode Move(int32_t rows, int32_t columns) {
  return {.Length = 2, .What = BbsCode::Act::MoveBy, .Row = rows, .Column = columns};
}

// An area scrolled: the lines, then its top, left, bottom and right, from 1.
BbsCode Scroll(std::span<const uint8_t> bytes, BbsCode::Act what) {
  if (bytes.size() < 7) return {};
  // A corner of 0 counts as 1. Top 2 and bottom 5 give Row 1 and Rows 5 - 2 + 1 = 4; a bottom
  // above the top gives 0 rows, not a negative number.
  const int32_t top = std::max<int32_t>(bytes[3], 1), left = std::max<int32_t>(bytes[4], 1);
  return {.Length = 7,
          .What = what,
          .Row = top - 1,
          .Column = left - 1,
          .Count = bytes[2],
          .Rows = std::max<int32_t>(bytes[5] - top + 1, 0),
          .Columns = std::max<int32_t>(bytes[6] - left + 1, 0)};
}

BbsCode ReadCommand(std::span<const uint8_t> bytes) {
  if (bytes.size() < 2) return {};
  switch (bytes[1]) {
    case SetColours:
      if (bytes.size() < 3) return {};
      return {.Length = 3,
              .What = BbsCode::Act::Colours,
              .Value = static_cast<uint8_t>(bytes[2] & ColourBits)};
    case BlinkOn: return {.Length = 2, .What = BbsCode::Act::Blink};
    case Up: return Move(-1, 0);
    case Down: return Move(1, 0);
    case Left: return Move(0, -1);
    case Right: return Move(0, 1);
    case EraseRowEnd: return {.Length = 2, .What = BbsCode::Act::EraseRowEnd};
    case GoTo:
      if (bytes.size() < 4) return {};
      // Taking 0 as 1 before subtracting keeps a position of 0 from becoming -1.
      return {.Length = 4,
              .What = BbsCode::Act::MoveTo,
              .Row = std::max<int32_t>(bytes[2], 1) - 1,
              .Column = std::max<int32_t>(bytes[3], 1) - 1};
    case Insert: return {.Length = 2, .What = BbsCode::Act::InsertMode};
    case ScrollAreaUp: return Scroll(bytes, BbsCode::Act::ScrollUp);
    case ScrollAreaDown: return Scroll(bytes, BbsCode::Act::ScrollDown);
    case ClearArea:
      if (bytes.size() < 5) return {};
      return {.Length = 5,
              .What = BbsCode::Act::FillArea,
              .Value = static_cast<uint8_t>(bytes[2] & ColourBits),
              .Character = ' ',
              .Rows = bytes[3],
              .Columns = bytes[4]};
    case InitArea:
      if (bytes.size() < 6) return {};
      // The character comes before the sizes, which puts them one byte later than in ClearArea.
      return {.Length = 6,
              .What = BbsCode::Act::FillArea,
              .Value = static_cast<uint8_t>(bytes[2] & ColourBits),
              .Character = bytes[3],
              .Rows = bytes[4],
              .Columns = bytes[5]};
    case DeleteCharacter: return {.Length = 2, .What = BbsCode::Act::DeleteCharacter};
    case RepeatPattern: {
      // The pattern's length, the pattern, then how many times.
      if (bytes.size() < 3) return {};
      const std::size_t length = bytes[2];
      // The pattern's length decides where the count lies: 0x16 0x19 2 'a' 'b' 5 needs 3 + 2 + 1 =
      // 6 bytes, and Count is bytes[5], 5.
      if (bytes.size() < BbsCode::PatternAt + length + 1) return {};
      return {.Length = static_cast<int32_t>(BbsCode::PatternAt + length + 1),
              .What = BbsCode::Act::RepeatPattern,
              .Value = static_cast<uint8_t>(length),
              .Count = bytes[BbsCode::PatternAt + length]};
    }
    default: return {};
  }
}

}  // namespace

BbsCode ReadAvatarCode(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return {};
  switch (bytes[0]) {
    case ClearScreen:
      return {.Length = 1, .What = BbsCode::Act::ResetScreen, .Value = StartColours};
    case Repeat:
      if (bytes.size() < 3) return {};
      return {.Length = 3, .What = BbsCode::Act::Repeat, .Value = bytes[1], .Count = bytes[2]};
    case Command: return ReadCommand(bytes);
    default: return {};
  }
}
