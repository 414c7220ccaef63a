/*
 * Turns the PC's text screen into the grid of cells a terminal is to show. ComposePicture first
 * settles the size, the origin and the notice's row, since the cell array is sized from them, then
 * passes each character and attribute through Draw, which works out blinking, monochrome colours
 * and blanks in that order. The notice's cells take the same path under a plain style.
 */
#include "host/Picture.h"

#include "host/CellGlyph.h"

#include <algorithm>

namespace host {
namespace {

constexpr int ScreenColumns = 80;
constexpr uint8_t NoticeAttribute = 0x07;
// The text-mode mouse pointer: the driver's default masks keep the
// character and swap foreground and background.
constexpr uint8_t PointerXor = 0x77;

struct CellStyle {
  bool BlinkMode, Monochrome, BlinkHidden;
  pc::CodePage Characters;
  const pc::LoadedGlyphs* Glyphs;  // none: the terminal's
};

// A loaded glyph with no pixel set; attribute bit 3 picks the second 256
// of 512.
bool LoadedGlyphBlank(const pc::LoadedGlyphs& glyphs, uint8_t character, uint8_t attribute) {
  // With 512 glyphs, character 0x41 with bit 3 set is glyph 321; at 16 rows a glyph its bits start
  // at byte 5136.
  const int glyph = character + (glyphs.Glyphs > 256 && (attribute & 0x08) != 0 ? 256 : 0);
  const auto first = static_cast<std::size_t>(glyph * glyphs.Height);
  const auto height = static_cast<std::size_t>(glyphs.Height);
  // A glyph reaching past the loaded bits counts as blank, which keeps the range below inside the
  // buffer.
  if (first + height > glyphs.Bits.size()) return true;
  return std::all_of(glyphs.Bits.begin() + static_cast<std::ptrdiff_t>(first),
                     glyphs.Bits.begin() + static_cast<std::ptrdiff_t>(first + height),
                     [](uint8_t row) { return row == 0; });
}

bool IsBlank(uint8_t character, uint8_t attribute, const CellStyle& style) {
  if (style.Glyphs != nullptr) return LoadedGlyphBlank(*style.Glyphs, character, attribute);
  return ShowsNothing(style.Characters, character);
}

// The monochrome adapter knows only black, normal, bright and reverse.
void ApplyMonochrome(uint8_t attribute, uint8_t& foreground, uint8_t& background) {
  // Bits 3 and 7 are masked out before the choice, so 0x78 is still reverse and 0x08 still black;
  // bit 3 matters in the last case alone.
  const uint8_t colours = attribute & 0x77;
  if (colours == 0x00) {
    foreground = background = 0;
  } else if (colours == 0x70) {
    foreground = 0;
    background = 7;
  } else {
    foreground = (attribute & 0x08) ? 15 : 7;
    background = 0;
  }
}

DrawnCell Draw(uint8_t character, uint8_t attribute, const CellStyle& style, bool& blinks) {
  uint8_t foreground = attribute & 0x0F;
  uint8_t background = attribute >> 4;
  const bool blinking = style.BlinkMode && (background & 0x08);
  // With blinking on, bit 7 stops being a colour bit: 0x9F is 15 on 1 and blinks, with it off 15
  // on 9.
  if (style.BlinkMode) background &= 0x07;
  if (style.Monochrome) ApplyMonochrome(attribute, foreground, background);
  const bool blank = IsBlank(character, attribute, style);
  if (blinking && !blank) {
    // Raised in the hidden half of the cycle as well, or the picture would then claim that nothing
    // blinks. Draw never clears it, so one blinking glyph marks the whole picture.
    blinks = true;
    if (style.BlinkHidden) return {' ', AnyColour, background};
  }
  if (blank) return {' ', AnyColour, background};
  return {character, foreground, background};
}

}  // namespace

std::string SizeNotice(int rowsNeeded, TerminalSize terminal) {
  return "Tessera needs a terminal of 80 x " + std::to_string(rowsNeeded) + "; this one is " +
         std::to_string(terminal.Columns) + " x " + std::to_string(terminal.Rows);
}

TerminalPicture ComposePicture(const pc::Display& display, TerminalSize terminal, bool blinkHidden,
                               bool glyphsLoaded) {
  // At least one row and column, so that the rows left beside the notice and the cell count cannot
  // go negative.
  terminal.Columns = std::max(terminal.Columns, 1);
  terminal.Rows = std::max(terminal.Rows, 1);
  const int screenRows = display.Rows;
  const bool fits = terminal.Columns >= ScreenColumns && terminal.Rows >= screenRows;

  TerminalPicture picture;
  picture.TerminalColumns = terminal.Columns;
  picture.TerminalRows = terminal.Rows;
  picture.Clipped = !fits;
  picture.Colours = display.Colours;
  picture.Characters = display.Characters;
  if (fits) {
    // An odd remainder goes to the right or below: 30 terminal rows around 25 leave 2 above and 3
    // below.
    picture.OriginColumn = (terminal.Columns - ScreenColumns) / 2;
    picture.OriginRow = (terminal.Rows - screenRows) / 2;
  }
  picture.Columns = std::min(terminal.Columns, ScreenColumns);
  // A terminal with too few rows gives its last row to the notice; one with
  // enough rows but too few columns shows the notice below the screen.
  int pictureRows = screenRows;
  int noticeRow = -1;
  if (!fits) {
    if (terminal.Rows > screenRows) {
      noticeRow = screenRows;
    } else {
      // A terminal with exactly the screen's rows but too few columns lands here too: at 70 x 25
      // the screen keeps 24 rows and the notice takes row 24.
      pictureRows = terminal.Rows - 1;
      noticeRow = terminal.Rows - 1;
    }
  }
  picture.Rows = noticeRow >= 0 ? noticeRow + 1 : pictureRows;
  picture.Cells.resize(static_cast<size_t>(picture.Rows) * picture.Columns);

  const CellStyle style{display.BlinkEnabled, display.Monochrome, blinkHidden, display.Characters,
                        glyphsLoaded ? display.Glyphs.get() : nullptr};
  for (int row = 0; row < pictureRows; ++row) {
    for (int column = 0; column < picture.Columns; ++column) {
      static constexpr uint8_t Empty[2] = {' ', 0x07};
      // The source is 80 cells wide, two bytes each, however narrow the picture; the target below
      // is packed to the picture's own width.
      const uint8_t* cell =
          display.Cells ? display.Cells + (row * ScreenColumns + column) * 2 : Empty;
      uint8_t attribute = cell[1];
      if (display.PointerVisible && row == display.PointerRow && column == display.PointerColumn) {
        // Done before Draw, so that blinking and monochrome act on the swapped attribute. Bits 3
        // and 7 stay as they are: 0x07 becomes 0x70, and 0x1F becomes 0x68.
        attribute ^= PointerXor;
      }
      picture.Cells[row * picture.Columns + column] =
          Draw(cell[0], attribute, style, picture.Blinks);
    }
  }
  if (noticeRow >= 0) {
    const std::string notice = SizeNotice(screenRows, terminal);
    // No loaded glyphs here: the notice is judged by the terminal's characters, whatever font the
    // program loaded.
    const CellStyle plain{false, false, false, display.Characters, nullptr};
    bool ignored = false;
    for (int column = 0; column < picture.Columns; ++column) {
      // The notice is cut at the picture's width, or filled up with spaces.
      const uint8_t character = column < static_cast<int>(notice.size()) ? notice[column] : ' ';
      picture.Cells[noticeRow * picture.Columns + column] =
          Draw(character, NoticeAttribute, plain, ignored);
    }
  }

  // Measured against pictureRows and not picture.Rows, so the cursor does not show on the notice's
  // row.
  picture.CursorShown = display.CursorVisible && display.CursorRow < pictureRows &&
                        display.CursorColumn < picture.Columns;
  picture.CursorRow = display.CursorRow;
  picture.CursorColumn = display.CursorColumn;
  return picture;
}

}  // namespace host
