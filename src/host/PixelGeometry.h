#pragma once

#include "host/GraphicsProtocol.h"
#include "host/Picture.h"

namespace host {

// A size in pixels; zero where the terminal did not say.
struct PixelSize {
  int Width = 0, Height = 0;
  bool Known() const { return Width > 0 && Height > 0; }
  bool operator==(const PixelSize&) const = default;
};

// How the PC's picture lies on a terminal that shows images: each of its
// pixels a square of Scale terminal pixels, its top left at a cell of the
// terminal's.
struct PixelGeometry {
  TerminalSize Terminal;
  PixelSize Cell;   // a terminal cell
  PixelSize Glyph;  // a PC cell at scale 1
  int Scale = 1;
  int OriginColumn = 0, OriginRow = 0;  // the terminal cell of the picture's top left
  int Rows = 25;                        // the PC's text rows
  bool operator==(const PixelGeometry&) const = default;

  int PictureWidth() const { return 80 * Glyph.Width * Scale; }
  int PictureHeight() const { return Rows * Glyph.Height * Scale; }
  // The picture's pixels that the window has room for.
  int ShownWidth() const;
  int ShownHeight() const;
  // The PC cell under a terminal cell, both 0-based and counted from the
  // picture's top left.
  int PcColumn(int terminalColumn) const;
  int PcRow(int terminalRow) const;
};

// The rows and columns images may cover. A terminal scrolls its screen for
// a sixel image that reaches its last row, so sixel leaves that row empty.
TerminalSize RoomForImages(TerminalSize terminal, GraphicsProtocol protocol);

// The largest whole scale at which the picture fits the window (at least
// one, clipped then), centred on whole cells. A terminal that does not say
// its cell's size is taken to have cells the size of the PC's.
PixelGeometry FitPicture(TerminalSize terminal, PixelSize cell, PixelSize glyph, int rows);

}  // namespace host
