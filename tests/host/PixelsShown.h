#pragma once
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "ImageTerminal.h"
#include "host/Picture.h"
#include "host/PixelGeometry.h"
#include "pixels/FontFile.h"

inline const pixels::BitmapFont& VgaFont() {
  static const pixels::BitmapFont font =
      std::get<pixels::BitmapFont>(pixels::LoadFontFile(pixels::DefaultFontPath));
  return font;
}

// Every glyph in colours that change from cell to cell, without the blink bit.
inline std::vector<uint8_t> EveryGlyphCells() {
  std::vector<uint8_t> cells(25 * 160);
  for (std::size_t i = 0; i < cells.size() / 2; ++i) {
    cells[2 * i] = static_cast<uint8_t>(i * 7 + 1);
    cells[2 * i + 1] = static_cast<uint8_t>((i * 37 + 11) & 0x7F);
  }
  return cells;
}

// Sixel says colours in percent: a channel may come back off by one or two.
inline bool Near(pc::Rgb a, pc::Rgb b, int tolerance) {
  return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
         std::abs(a.B - b.B) <= tolerance;
}

// What the window must show: each PC cell's glyph in its colours, scaled
// and placed as the geometry says, the cursor an underline, black around.
inline std::string PixelDifference(const ImageTerminal& terminal,
                                   const host::TerminalPicture& picture,
                                   const host::PixelGeometry& geometry, int tolerance) {
  if (!terminal.Faults().empty()) return terminal.Faults().front();
  const pixels::BitmapFont& font = VgaFont();
  const int scale = geometry.Scale;
  const int left = geometry.OriginColumn * geometry.Cell.Width;
  const int top = geometry.OriginRow * geometry.Cell.Height;
  for (int y = 0; y < geometry.Terminal.Rows * geometry.Cell.Height; ++y) {
    for (int x = 0; x < geometry.Terminal.Columns * geometry.Cell.Width; ++x) {
      const int px = (x - left) / scale, py = (y - top) / scale;
      pc::Rgb expected{};
      if (x >= left && y >= top && px < 640 && py < 400) {
        const int column = px / 8, row = py / 16, glyphRow = py % 16;
        const host::DrawnCell& cell = picture.At(column, row);
        const bool cursor = picture.CursorShown && picture.CursorRow == row &&
                            picture.CursorColumn == column && (glyphRow == 13 || glyphRow == 14);
        const bool lit = cursor || font.Lit(cell.Glyph, glyphRow, px % 8);
        const int colour = !lit                                 ? cell.Background
                           : cell.Foreground == host::AnyColour ? 7
                                                                : cell.Foreground;
        expected = picture.Colours[static_cast<std::size_t>(colour)];
      }
      if (!Near(terminal.At(x, y), expected, tolerance))
        return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }
  }
  return {};
}
