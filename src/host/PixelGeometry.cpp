/*
 * Fits the PC's picture to the terminal window in whole-number arithmetic. FitPicture settles the
 * scale and origin, and the other methods read them to clip the picture or to turn a terminal cell
 * into a PC cell.
 */
#include "host/PixelGeometry.h"

#include <algorithm>

namespace host {

int PixelGeometry::PcColumn(int terminalColumn) const {
  // The cell's middle decides: with cells 10 wide and glyphs 8 wide at scale 1, column 3 gives
  // pixel 35, so PC column 4.
  const int pixel = terminalColumn * Cell.Width + Cell.Width / 2;
  return std::clamp(pixel / (Glyph.Width * Scale), 0, 79);
}

int PixelGeometry::PcRow(int terminalRow) const {
  const int pixel = terminalRow * Cell.Height + Cell.Height / 2;
  return std::clamp(pixel / (Glyph.Height * Scale), 0, Rows - 1);
}

int PixelGeometry::ShownWidth() const {
  return std::clamp((Terminal.Columns - OriginColumn) * Cell.Width, 0, PictureWidth());
}

int PixelGeometry::ShownHeight() const {
  return std::clamp((Terminal.Rows - OriginRow) * Cell.Height, 0, PictureHeight());
}

TerminalSize RoomForImages(TerminalSize terminal, GraphicsProtocol protocol) {
  if (protocol == GraphicsProtocol::Sixel) terminal.Rows = std::max(1, terminal.Rows - 1);
  return terminal;
}

PixelGeometry FitPicture(TerminalSize terminal, PixelSize cell, PixelSize glyph, int rows) {
  PixelGeometry geometry;
  geometry.Terminal = terminal;
  geometry.Cell = cell.Known() ? cell : glyph;
  geometry.Glyph = glyph;
  geometry.Rows = rows;
  const int windowWidth = terminal.Columns * geometry.Cell.Width;
  const int windowHeight = terminal.Rows * geometry.Cell.Height;
  // PictureWidth and PictureHeight still use the default scale of 1 here, so the glyph size and
  // Rows must already be set and nonzero.
  geometry.Scale = std::max(
      1, std::min(windowWidth / geometry.PictureWidth(), windowHeight / geometry.PictureHeight()));
  // Measured at the new scale: 1000 pixels of window around 640 leave 180 each side, column 18
  // with cells 10 wide.
  geometry.OriginColumn =
      std::max(0, windowWidth - geometry.PictureWidth()) / 2 / geometry.Cell.Width;
  geometry.OriginRow =
      std::max(0, windowHeight - geometry.PictureHeight()) / 2 / geometry.Cell.Height;
  return geometry;
}

}  // namespace host
