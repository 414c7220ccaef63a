#pragma once
#include <array>
#include <string>
#include <vector>

#include "host/ColourDepth.h"
#include "host/Palette.h"
#include "host/Picture.h"
#include "host/ScrollFinder.h"

namespace host {

// Turns pictures into terminal output. It remembers what the terminal shows
// (cells, colours, cursor) and sends only the difference: the cheapest
// cursor moves, a colour change only where the colours change, the
// terminal's own scroll where the picture moved by a line or so, and the
// whole update inside one synchronized update so the terminal never shows
// half a frame.
class ScreenRenderer {
 public:
  explicit ScreenRenderer(ColourDepth depth) : depth_(depth) {}
  // 24-bit colour, or else the 256-colour palette.
  explicit ScreenRenderer(bool trueColour)
      : ScreenRenderer(trueColour ? ColourDepth::TrueColour : ColourDepth::Xterm256) {}

  // Forget what the terminal shows: the next frame clears it and draws
  // everything (after a resize, or when something else wrote to it).
  void Invalidate() { valid_ = false; }

  // Appends the bytes that make the terminal show the picture; nothing when
  // it already does.
  void Render(const TerminalPicture& picture, std::string& out);

 private:
  void Reset(const TerminalPicture& picture, std::string& body);
  void Move(const Scroll& scroll, std::string& body);
  void MoveCursorTo(const TerminalPicture& picture, int row, int column, std::string& body);
  // A cursor move between picture positions (-1: not known).
  void AppendMove(std::string& body, int fromRow, int fromColumn, int toRow, int toColumn) const;
  void SetPen(const DrawnCell& cell, std::string& body);
  std::string ErasePen() const;
  // One of the PC's own colours.
  void AppendColour(std::string& sgr, bool background, uint8_t colour) const;
  // A cell's colour number, as the picture's colours show it.
  void AppendCellColour(std::string& sgr, bool background, uint8_t colour) const;
  // A colour as the depth shows it: the PC colour, the exact one or the
  // nearest of xterm's.
  void AppendColourAs(std::string& sgr, bool background, uint8_t pcColour, Rgb rgb,
                      uint8_t xterm) const;
  void TakeColours(const std::array<Rgb, 16>& colours);
  bool PenFits(const DrawnCell& cell) const;

  ColourDepth depth_;
  bool valid_ = false;
  int columns_ = 0, rows_ = 0, terminalColumns_ = 0, terminalRows_ = 0;
  int originColumn_ = 0, originRow_ = 0;
  bool bordered_ = false;
  std::vector<DrawnCell> shown_;
  int penForeground_ = -1, penBackground_ = -1;  // -1: not known
  int cursorRow_ = -1, cursorColumn_ = -1;       // -1: not known
  bool cursorShown_ = false;
  bool cursorStateKnown_ = false;
  // The colours the cells show, and for a piece's own palette the nearest
  // the terminal has at its depth.
  std::array<Rgb, 16> colours_ = pc::VgaPalette;
  bool ownColours_ = false;
  pc::CodePage characters_ = pc::CodePage::Cp437;
  std::array<uint8_t, 16> nearestVga_{}, nearestXterm_{};
};

}  // namespace host
