#include "ansi/AttributeComposition.h"
#include "ansi/ClassicInterpreter.h"

uint8_t ClassicInterpreter::ComposeAttribute() const {
  return ::ComposeAttribute(ansi_.Foreground, ansi_.Background, ansi_.AttrFlags, viewMode_,
                            extendedColors_);
}

void ClassicInterpreter::PutCells(uint8_t ch, int32_t count) {
  ansi_.Cells.Put(ansi_.CursorPos, ch, ComposeAttribute(), count);
  ansi_.CursorPos += count;
  if (ansi_.CursorPos > ansi_.EndPos) ansi_.EndPos = ansi_.CursorPos;
}

void ClassicInterpreter::PutCells(std::span<const uint8_t> text) {
  ansi_.Cells.Put(ansi_.CursorPos, text, ComposeAttribute());
  ansi_.CursorPos += static_cast<int32_t>(text.size());
  if (ansi_.CursorPos > ansi_.EndPos) ansi_.EndPos = ansi_.CursorPos;
}

uint16_t ClassicInterpreter::CursorColumn() const {
  return static_cast<uint16_t>(ansi_.CursorPos % LineWidth + 1);
}

void ClassicInterpreter::PutBlanks(int32_t count) {
  const uint8_t foreground = ansi_.Foreground, background = ansi_.Background;
  ansi_.Foreground = ansi_.Background = 0;
  PutCells(' ', count);
  ansi_.Foreground = foreground;
  ansi_.Background = background;
}

// The canvas is one stream of cells: nothing is clipped at the margins. A
// move before the first cell is dropped whole; a move past the end fills the
// gap with blanks so the cell file never has holes.
void ClassicInterpreter::MoveCursor(int32_t cells) {
  const int64_t target = int64_t{ansi_.CursorPos} + cells;
  if (target < 0) return;
  if (target <= ansi_.EndPos) {
    ansi_.CursorPos = static_cast<int32_t>(target);
    return;
  }
  ansi_.CursorPos = ansi_.EndPos;
  PutBlanks(static_cast<int32_t>(target - ansi_.EndPos));
}
