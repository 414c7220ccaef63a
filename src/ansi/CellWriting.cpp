#include "ansi/AttributeComposition.h"
#include "ansi/ClassicInterpreter.h"

uint8_t ClassicInterpreter::ComposeAttribute() const {
  return ::ComposeAttribute(Ansi.Foreground, Ansi.Background, Ansi.AttrFlags, viewMode_,
                            extendedColors_);
}

void ClassicInterpreter::PutCells(uint8_t ch, int32_t count) {
  Ansi.Cells.Put(Ansi.CursorPos, ch, ComposeAttribute(), count);
  Ansi.CursorPos += count;
  if (Ansi.CursorPos > Ansi.EndPos) Ansi.EndPos = Ansi.CursorPos;
}

void ClassicInterpreter::PutCells(std::span<const uint8_t> text) {
  Ansi.Cells.Put(Ansi.CursorPos, text, ComposeAttribute());
  Ansi.CursorPos += static_cast<int32_t>(text.size());
  if (Ansi.CursorPos > Ansi.EndPos) Ansi.EndPos = Ansi.CursorPos;
}

uint16_t ClassicInterpreter::CursorColumn() const {
  return static_cast<uint16_t>(Ansi.CursorPos % LineWidth + 1);
}

void ClassicInterpreter::PutBlanks(int32_t count) {
  const uint8_t foreground = Ansi.Foreground, background = Ansi.Background;
  Ansi.Foreground = Ansi.Background = 0;
  PutCells(' ', count);
  Ansi.Foreground = foreground;
  Ansi.Background = background;
}

// The canvas is one stream of cells: nothing is clipped at the margins. A
// move before the first cell is dropped whole; a move past the end fills the
// gap with blanks so the cell file never has holes.
void ClassicInterpreter::MoveCursor(int32_t cells) {
  const int64_t target = int64_t{Ansi.CursorPos} + cells;
  if (target < 0) return;
  if (target <= Ansi.EndPos) {
    Ansi.CursorPos = static_cast<int32_t>(target);
    return;
  }
  Ansi.CursorPos = Ansi.EndPos;
  PutBlanks(static_cast<int32_t>(target - Ansi.EndPos));
}
