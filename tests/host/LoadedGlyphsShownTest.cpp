#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ImageTerminal.h"
#include "PixelsShown.h"
#include "host/PixelScreen.h"

namespace {

using host::GraphicsProtocol;

constexpr int GlyphRows = 14;

// 512 glyphs of 14 rows that differ from glyph to glyph and row to row. The
// space of the first 256 is not blank, as a piece's font may draw one; a
// glyph of each half is.
std::shared_ptr<pc::LoadedGlyphs> FiveHundredTwelveGlyphs() {
  auto glyphs = std::make_shared<pc::LoadedGlyphs>();
  glyphs->Height = GlyphRows;
  glyphs->Glyphs = 512;
  glyphs->Bits.resize(512 * GlyphRows);
  for (std::size_t i = 0; i < glyphs->Bits.size(); ++i)
    glyphs->Bits[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
  for (const int blank : {0x05, 256 + 0x20})
    std::fill_n(glyphs->Bits.begin() + blank * GlyphRows, GlyphRows, 0);
  return glyphs;
}

// What a VGA shows in 9-dot columns with such a font: attribute bit 3 picks
// the glyph's half, leaving eight foregrounds; the ninth column is the
// eighth again for C0h-DFh when line graphics are on, else background.
pc::Rgb Expected(const pc::Display& display, int x, int y) {
  const int column = x / 9, row = y / GlyphRows, glyphRow = y % GlyphRows;
  const uint8_t character = display.Cells[2 * (row * 80 + column)];
  const uint8_t attribute = display.Cells[2 * (row * 80 + column) + 1];
  const int glyph = character + ((attribute & 0x08) != 0 ? 256 : 0);
  const uint8_t bits = display.Glyphs->Bits[static_cast<std::size_t>(glyph * GlyphRows + glyphRow)];
  int dot = x % 9;
  if (dot == 8) dot = display.LineGraphics && character >= 0xC0 && character <= 0xDF ? 7 : -1;
  const bool lit = dot >= 0 && (bits >> (7 - dot) & 1) != 0;
  return display.Colours[static_cast<std::size_t>(lit ? attribute & 0x07 : attribute >> 4)];
}

std::string Difference(const ImageTerminal& terminal, const pc::Display& display,
                       const host::PixelGeometry& geometry, int tolerance) {
  if (!terminal.Faults().empty()) return terminal.Faults().front();
  const int left = geometry.OriginColumn * geometry.Cell.Width;
  const int top = geometry.OriginRow * geometry.Cell.Height;
  for (int y = 0; y < geometry.Terminal.Rows * geometry.Cell.Height; ++y)
    for (int x = 0; x < geometry.Terminal.Columns * geometry.Cell.Width; ++x) {
      const int px = x - left, py = y - top;
      const bool inside = px >= 0 && py >= 0 && px < 720 && py < 25 * GlyphRows;
      const pc::Rgb expected = inside ? Expected(display, px, py) : pc::Rgb{};
      if (!Near(terminal.At(x, y), expected, tolerance))
        return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }
  return {};
}

TEST(PixelScreen, ShowsLoadedGlyphsInNineDotColumnsPixelForPixel) {
  const struct {
    GraphicsProtocol Protocol;
    host::TerminalSize Size;
    host::PixelSize Cell;
    bool LineGraphics;
  } windows[] = {
      {GraphicsProtocol::Sixel, {80, 25}, {9, 16}, true},
      {GraphicsProtocol::Kitty, {100, 30}, {8, 14}, false},
  };
  for (const auto& window : windows) {
    SCOPED_TRACE(window.Protocol == GraphicsProtocol::Sixel ? "sixel" : "kitty");
    // Bright backgrounds: a blank of the second half on one is drawn as
    // its background, whatever the glyph of the first half would show.
    std::vector<uint8_t> cells(25 * 160);
    for (std::size_t i = 0; i < cells.size() / 2; ++i) {
      cells[2 * i] = static_cast<uint8_t>(i * 7 + 1);
      cells[2 * i + 1] = static_cast<uint8_t>(i * 37 + 11);
    }
    cells[0] = 0x20;
    cells[1] = 0xF8;
    pc::Display display;
    display.Cells = cells.data();
    display.BlinkEnabled = false;
    display.Glyphs = FiveHundredTwelveGlyphs();
    display.NineDotColumns = true;
    display.LineGraphics = window.LineGraphics;

    host::PixelScreen screen(window.Protocol, host::Multiplexer::None);
    ASSERT_TRUE(screen.LoadFont(25, pc::CodePage::Cp437));
    screen.TakeCharacters(display);
    EXPECT_EQ(screen.GlyphSize(), (host::PixelSize{9, GlyphRows}));
    const host::PixelGeometry geometry = host::FitPicture(
        host::RoomForImages(window.Size, window.Protocol), window.Cell, screen.GlyphSize(), 25);
    EXPECT_EQ(geometry.PictureWidth(), 720);
    screen.Place(geometry);
    ImageTerminal terminal(window.Size.Columns, window.Size.Rows, window.Cell.Width,
                           window.Cell.Height);
    std::string out;
    screen.Render(host::ComposePicture(display, {80, 25}, false, true), out);
    terminal.Write(out);
    EXPECT_EQ(
        Difference(terminal, display, geometry, window.Protocol == GraphicsProtocol::Sixel ? 2 : 0),
        "");
  }
}

}  // namespace
