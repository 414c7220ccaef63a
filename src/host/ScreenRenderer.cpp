#include "host/ScreenRenderer.h"

#include <cstdlib>

#include "host/CellGlyph.h"
#include "host/CursorMoves.h"
#include "host/Palette.h"

namespace host {
namespace {

constexpr std::string_view BeginUpdate = "\x1b[?2026h";
constexpr std::string_view EndUpdate = "\x1b[?2026l";
constexpr std::string_view ShowCursor = "\x1b[?25h";
constexpr std::string_view HideCursor = "\x1b[?25l";
// Unchanged cells this close are cheaper to write again than to skip.
constexpr int LongestRewrite = 4;

}  // namespace

// The border around a picture in a larger terminal is black whatever the
// terminal's own background: terminals erase in the pen's background.
std::string ScreenRenderer::ErasePen() const {
  std::string sgr = "\x1b[0m";
  if (!bordered_) return sgr;
  std::string black;
  AppendColour(black, true, 0);
  return sgr + "\x1b[" + black + 'm';
}

void ScreenRenderer::TakeColours(const std::array<Rgb, 16>& colours) {
  colours_ = colours;
  ownColours_ = colours != pc::VgaPalette;
  for (std::size_t colour = 0; colour < colours.size(); ++colour) {
    nearestVga_[colour] = NearestVgaColour(colours[colour]);
    nearestXterm_[colour] = NearestXterm256(colours[colour]);
  }
}

void ScreenRenderer::Reset(const TerminalPicture& picture, std::string& body) {
  valid_ = true;
  if (picture.Colours != colours_) TakeColours(picture.Colours);
  characters_ = picture.Characters;
  columns_ = picture.Columns;
  rows_ = picture.Rows;
  terminalColumns_ = picture.TerminalColumns;
  terminalRows_ = picture.TerminalRows;
  originColumn_ = picture.OriginColumn;
  originRow_ = picture.OriginRow;
  bordered_ = picture.Bordered();
  body += ErasePen() + "\x1b[2J";
  shown_.assign(picture.Cells.size(), DrawnCell{});
  penForeground_ = penBackground_ = -1;
  cursorRow_ = cursorColumn_ = -1;
  cursorStateKnown_ = false;
}

// Lets the terminal move the band: a scroll region around it, lines deleted
// at its head (it moves up) or inserted there (it moves down), the region
// back to the whole screen. The rows that enter are blank in whatever colour
// the terminal picks, so they count as not drawn and the difference paints
// them; the pen is the border's first because a terminal that erases with
// its background would also paint the rows beyond the picture with it.
void ScreenRenderer::Move(const Scroll& scroll, std::string& body) {
  body += ErasePen() + "\x1b[" + std::to_string(scroll.Top + originRow_ + 1) + ';' +
          std::to_string(scroll.Bottom + originRow_ + 1) + 'r';
  AppendCursorMove(body, -1, -1, scroll.Top + originRow_, 0);
  const int lines = std::abs(scroll.Lines);
  body += "\x1b[" + (lines == 1 ? std::string() : std::to_string(lines)) +
          (scroll.Lines > 0 ? 'M' : 'L');
  body += "\x1b[r";
  penForeground_ = penBackground_ = -1;
  cursorRow_ = cursorColumn_ = -1;  // terminals differ on where a new region leaves it
  ApplyScroll(shown_, columns_, scroll);
}

bool ScreenRenderer::PenFits(const DrawnCell& cell) const {
  return cell.Background == penBackground_ &&
         (cell.Foreground == AnyColour || cell.Foreground == penForeground_);
}

void ScreenRenderer::AppendColour(std::string& sgr, bool background, uint8_t colour) const {
  AppendColourAs(sgr, background, colour, VgaColour(colour), VgaXterm256(colour));
}

void ScreenRenderer::AppendCellColour(std::string& sgr, bool background, uint8_t colour) const {
  if (!ownColours_) {
    AppendColour(sgr, background, colour);
    return;
  }
  colour &= 0x0F;
  AppendColourAs(sgr, background, nearestVga_[colour], colours_[colour], nearestXterm_[colour]);
}

void ScreenRenderer::AppendColourAs(std::string& sgr, bool background, uint8_t pcColour, Rgb rgb,
                                    uint8_t xterm) const {
  if (!sgr.empty()) sgr += ';';
  if (depth_ == ColourDepth::Eight || depth_ == ColourDepth::Sixteen) {
    sgr += AnsiColour(pcColour, background, depth_ == ColourDepth::Sixteen);
    return;
  }
  sgr += background ? "48;" : "38;";
  if (depth_ == ColourDepth::TrueColour) {
    sgr += "2;" + std::to_string(rgb.R) + ';' + std::to_string(rgb.G) + ';' + std::to_string(rgb.B);
  } else {
    sgr += "5;" + std::to_string(xterm);
  }
}

void ScreenRenderer::SetPen(const DrawnCell& cell, std::string& body) {
  std::string sgr;
  if (cell.Foreground != AnyColour && cell.Foreground != penForeground_) {
    AppendCellColour(sgr, false, cell.Foreground);
    penForeground_ = cell.Foreground;
  }
  if (cell.Background != penBackground_) {
    AppendCellColour(sgr, true, cell.Background);
    penBackground_ = cell.Background;
  }
  if (!sgr.empty()) body += "\x1b[" + sgr + 'm';
}

void ScreenRenderer::AppendMove(std::string& body, int fromRow, int fromColumn, int toRow,
                                int toColumn) const {
  AppendCursorMove(body, fromRow < 0 ? -1 : fromRow + originRow_,
                   fromColumn < 0 ? -1 : fromColumn + originColumn_, toRow + originRow_,
                   toColumn + originColumn_);
}

// Brings the cursor to (row, column): by writing the few unchanged cells in
// between again when that is shorter and needs no colour change, else by
// the cheapest move.
void ScreenRenderer::MoveCursorTo(const TerminalPicture& picture, int row, int column,
                                  std::string& body) {
  if (cursorRow_ == row && cursorColumn_ == column) return;
  std::string move;
  AppendMove(move, cursorRow_, cursorColumn_, row, column);
  if (cursorRow_ == row && cursorColumn_ >= 0 && column > cursorColumn_ &&
      column - cursorColumn_ <= LongestRewrite) {
    std::string rewrite;
    bool fits = true;
    for (int c = cursorColumn_; c < column && fits; ++c) {
      fits = PenFits(picture.At(c, row));
      rewrite += CellGlyph(characters_, picture.At(c, row).Glyph);
    }
    if (fits && rewrite.size() <= move.size()) move = std::move(rewrite);
  }
  body += move;
  cursorRow_ = row;
  cursorColumn_ = column;
}

void ScreenRenderer::Render(const TerminalPicture& picture, std::string& out) {
  std::string body;
  if (!valid_ || picture.Columns != columns_ || picture.Rows != rows_ ||
      picture.TerminalColumns != terminalColumns_ || picture.TerminalRows != terminalRows_ ||
      picture.OriginColumn != originColumn_ || picture.OriginRow != originRow_ ||
      picture.Colours != colours_ || picture.Characters != characters_) {
    Reset(picture, body);
  } else if (!picture.Clipped) {
    // A clipped picture is a stopgap until the terminal grows: only redrawn.
    if (const auto scroll = FindScroll(shown_, picture.Cells, columns_, rows_)) Move(*scroll, body);
  }
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const DrawnCell& cell = picture.At(column, row);
      DrawnCell& shown = shown_[row * columns_ + column];
      if (cell == shown) continue;
      MoveCursorTo(picture, row, column, body);
      SetPen(cell, body);
      body += CellGlyph(characters_, cell.Glyph);
      shown = cell;
      // At the terminal's right edge the cursor stays put or waits to wrap,
      // depending on the terminal: better not to guess.
      if (++cursorColumn_ + originColumn_ >= terminalColumns_) cursorColumn_ = -1;
    }
  }

  if (picture.CursorShown) {
    if (cursorRow_ != picture.CursorRow || cursorColumn_ != picture.CursorColumn) {
      AppendMove(body, cursorRow_, cursorColumn_, picture.CursorRow, picture.CursorColumn);
      cursorRow_ = picture.CursorRow;
      cursorColumn_ = picture.CursorColumn;
    }
    if (!cursorShown_ || !cursorStateKnown_) body += ShowCursor;
  } else if (cursorShown_ || !cursorStateKnown_) {
    body += HideCursor;
  }
  cursorShown_ = picture.CursorShown;
  cursorStateKnown_ = true;

  if (body.empty()) return;
  out += BeginUpdate;
  out += body;
  out += EndUpdate;
}

}  // namespace host
