#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pc/Host.h"

namespace host {

// A cell as the terminal is to show it, after blinking, the bright
// background switch, the monochrome attributes and the mouse pointer have
// been applied.
struct DrawnCell {
  uint8_t Glyph = 0;       // character byte; every blank is ' ', 0 only for "not drawn yet"
  uint8_t Foreground = 0;  // 0..15, AnyColour on a blank
  uint8_t Background = 0;  // 0..15
  bool operator==(const DrawnCell&) const = default;
};

// A blank looks the same in every foreground colour, so the renderer need
// not change colours for it.
inline constexpr uint8_t AnyColour = 0xFF;

struct TerminalSize {
  int Columns = 80, Rows = 25;
  bool operator==(const TerminalSize&) const = default;
};

// What the terminal should show: the PC's screen in the middle of a larger
// terminal (the rest black), or clipped to a smaller one at its top left
// with a line saying what size is needed.
struct TerminalPicture {
  int TerminalColumns = 80, TerminalRows = 25;
  int OriginColumn = 0, OriginRow = 0;  // where the picture's top left lies
  int Columns = 0, Rows = 0;
  std::vector<DrawnCell> Cells;  // Rows * Columns
  bool CursorShown = false;
  int CursorRow = 0, CursorColumn = 0;
  bool Blinks = false;   // some visible glyph blinks: redraw on the blink timer
  bool Clipped = false;  // the terminal is smaller than the PC's screen
  std::array<pc::Rgb, 16> Colours = pc::VgaPalette;  // what the cells' colour numbers show
  pc::CodePage Characters = pc::CodePage::Cp437;     // what the cells' character bytes show
  const DrawnCell& At(int column, int row) const { return Cells[row * Columns + column]; }
  // Some of the terminal lies outside the picture.
  bool Bordered() const { return TerminalColumns > Columns || TerminalRows > Rows; }
};

// The blink cycle of the PC's text modes: a blinking glyph is shown for
// half the period and hidden for the other half (about 1.9 Hz).
inline constexpr uint64_t BlinkHalfPeriodMicros = 266'667;

inline bool BlinkHiddenAt(uint64_t nowMicros) {
  return (nowMicros / BlinkHalfPeriodMicros) % 2 == 1;
}

// A blank is a cell that shows only its background: in the terminal's
// glyphs, or (glyphsLoaded) in those the display's adapter holds, where a
// program loaded its own.
TerminalPicture ComposePicture(const pc::Display& display, TerminalSize terminal, bool blinkHidden,
                               bool glyphsLoaded = false);

// The notice shown when the terminal is smaller than the PC's screen.
std::string SizeNotice(int rowsNeeded, TerminalSize terminal);

}  // namespace host
