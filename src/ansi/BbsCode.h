#pragma once
#include <cstdint>

// One code of a bulletin board's own colour and screen language, read from
// the bytes it starts at: what it does and how many bytes it takes. A code
// cut off by the end of the bytes is none, and its first byte a character.
struct BbsCode {
  enum class Act : uint8_t {
    None,             // not a code: the first byte is a character
    Colours,          // Value: a whole PC attribute
    Foreground,       // Value: 0 to 15
    Background,       // Value: 0 to 7
    Blink,            // bit 7 of the attribute on
    SaveColours,      // kept for RestoreColours
    RestoreColours,   // the ones last kept
    ClearScreen,      // everything erased, the cursor home
    ResetScreen,      // as ClearScreen, the colours Value first
    EraseRowEnd,      // from the cursor to the end of its row
    ToColumn,         // Column in the cursor's row
    MoveTo,           // Row and Column, from 0
    MoveBy,           // Row and Column from where the cursor is
    Repeat,           // Value written Count times
    RepeatPattern,    // the Value bytes from PatternAt on, written Count times
    InsertMode,       // characters push the rest of their row right, until a code but a repeat
    ScrollUp,         // the area of Rows x Columns at Row and Column moves up Count lines
    ScrollDown,       // ... or down, blanks coming in
    FillArea,         // Rows x Columns from the cursor: Character in the colours Value
    DeleteCharacter,  // the rest of the row moves left onto the cursor
  };

  // The longest code any of the languages has, in bytes: Avatar's repeat of
  // a pattern of up to 255 characters; every other code takes no more than
  // "@POS:nnn@".
  static constexpr int32_t MaxLength = 4 + 255;
  static constexpr int32_t MaxShortLength = 9;
  static constexpr int32_t PatternAt = 3;

  int32_t Length = 0;
  Act What = Act::None;
  uint8_t Value = 0;
  uint8_t Character = 0;
  int32_t Row = 0, Column = 0, Count = 0;
  int32_t Rows = 0, Columns = 0;
};
