#pragma once
#include <cstdint>

// One code of a bulletin board's own colour and screen language, read from
// the bytes it starts at: what it does and how many bytes it takes. A code
// cut off by the end of the bytes is none, and its first byte a character.
struct BbsCode {
  enum class Act : uint8_t {
    None,            // not a code: the first byte is a character
    Colours,         // Value: a whole PC attribute
    Foreground,      // Value: 0 to 15
    Background,      // Value: 0 to 7
    Blink,           // bit 7 of the attribute on
    SaveColours,     // kept for RestoreColours
    RestoreColours,  // the ones last kept
    ClearScreen,     // everything erased, the cursor home
    ResetScreen,     // as ClearScreen, the colours Value first
    EraseRowEnd,     // from the cursor to the end of its row
    ToColumn,        // Column in the cursor's row
    MoveTo,          // Row and Column, from 0
    MoveBy,          // Row and Column from where the cursor is
    Repeat,          // Value written Count times
  };

  // The longest code any of the languages has, in bytes: "@POS:nnn@".
  static constexpr int32_t MaxLength = 9;

  int32_t Length = 0;
  Act What = Act::None;
  uint8_t Value = 0;
  int32_t Row = 0, Column = 0, Count = 0;
};
