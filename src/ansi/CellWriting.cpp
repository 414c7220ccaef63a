#include "ansi/AttributeComposition.h"
#include "ansi/ClassicConversion.h"

void ClassicConversion::PutCells(uint8_t ch, int32_t count) {
  cells_.Put(ansi_.CursorPos, ch, attribute_, count);
  ansi_.CursorPos += count;
  if (ansi_.CursorPos > ansi_.EndPos) ansi_.EndPos = ansi_.CursorPos;
}

uint16_t ClassicConversion::CursorColumn() const {
  return static_cast<uint16_t>(ansi_.CursorPos % LineWidth + 1);
}

void ClassicConversion::PutBlanks(int32_t count) {
  const uint8_t attribute = attribute_;
  attribute_ = ::ComposeAttribute(0, 0, ansi_.AttrFlags, viewMode_, extendedColors_);
  PutCells(' ', count);
  attribute_ = attribute;
}

// The canvas is one stream of cells: nothing is clipped at the margins. A
// move before the first cell is dropped whole; a move past the end fills the
// gap with blanks so the cell file never has holes.
void ClassicConversion::MoveCursor(int32_t cells) {
  const int64_t target = int64_t{ansi_.CursorPos} + cells;
  if (target < 0) return;
  if (target <= ansi_.EndPos) {
    ansi_.CursorPos = static_cast<int32_t>(target);
    return;
  }
  ansi_.CursorPos = ansi_.EndPos;
  PutBlanks(static_cast<int32_t>(target - ansi_.EndPos));
}
