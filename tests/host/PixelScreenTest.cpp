#include "host/PixelScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "ImageTerminal.h"
#include "PixelsShown.h"

namespace {

using host::GraphicsProtocol;

struct Window {
  GraphicsProtocol Protocol;
  host::TerminalSize Size;
  host::PixelSize Cell;
};

// Each protocol, in windows whose cells match the PC's, are larger (a scale
// of two, rows of the picture across rows of cells) and are odd.
const Window Windows[] = {
    {GraphicsProtocol::Sixel, {80, 25}, {8, 16}},   {GraphicsProtocol::Kitty, {80, 25}, {8, 16}},
    {GraphicsProtocol::Sixel, {130, 45}, {10, 20}}, {GraphicsProtocol::Kitty, {130, 45}, {10, 20}},
    {GraphicsProtocol::Sixel, {100, 30}, {7, 15}},  {GraphicsProtocol::Kitty, {100, 30}, {7, 15}},
};

TEST(PixelScreen, ShowsEachGlyphPixelForPixelAndSendsOnlyChanges) {
  for (const Window& window : Windows) {
    SCOPED_TRACE(std::to_string(window.Size.Columns) + " columns, " +
                 (window.Protocol == GraphicsProtocol::Sixel ? "sixel" : "kitty"));
    const host::PixelGeometry geometry = host::FitPicture(
        host::RoomForImages(window.Size, window.Protocol), window.Cell, {8, 16}, 25);
    host::PixelScreen screen(window.Protocol, host::Multiplexer::None);
    ASSERT_TRUE(screen.LoadFont(25, pc::CodePage::Cp437));
    screen.Place(geometry);
    ImageTerminal terminal(window.Size.Columns, window.Size.Rows, window.Cell.Width,
                           window.Cell.Height);
    std::vector<uint8_t> cells = EveryGlyphCells();
    pc::Display display;
    display.Cells = cells.data();
    display.CursorVisible = true;
    display.CursorRow = 5;
    display.CursorColumn = 10;
    const auto show = [&](bool blinkHidden) {
      const host::TerminalPicture picture = host::ComposePicture(display, {80, 25}, blinkHidden);
      std::string out;
      screen.Render(picture, out);
      terminal.Write(out);
      EXPECT_EQ(PixelDifference(terminal, picture, geometry,
                                window.Protocol == GraphicsProtocol::Sixel ? 2 : 0),
                "");
      return out.size();
    };
    const std::size_t whole = show(false);
    EXPECT_EQ(show(false), 0u) << "nothing changed";

    // One glyph, the cursor moved next to it from rows away, and a blinking
    // glyph in both phases: each sends a small part of the whole.
    cells[2 * (12 * 80 + 40)] = 'X';
    display.CursorRow = 12;
    display.CursorColumn = 41;
    EXPECT_LT(show(false), whole / 5);
    cells[2 * (20 * 80 + 70) + 1] |= 0x80;
    EXPECT_LT(show(false), whole / 5);
    EXPECT_LT(show(true), whole / 5);

    // The page moves up a line: where its rows lie on whole terminal rows,
    // the images shown move and only the row that enters is sent.
    display.CursorVisible = false;
    show(false);
    std::copy(cells.begin() + 160, cells.end(), cells.begin());
    std::fill(cells.end() - 160, cells.end(), 0x2E);
    const std::size_t scrolled = show(false);
    if (16 * geometry.Scale % window.Cell.Height == 0) {
      EXPECT_LT(scrolled, whole / 5);
    }
  }
}

// The screen's rows choose the VGA's font of their height, in 437 and in
// a code page console-data draws in the PC's shapes.
TEST(PixelScreen, TakesTheFontOfTheScreensRows) {
  host::PixelScreen screen(GraphicsProtocol::Kitty, host::Multiplexer::None);
  for (const pc::CodePage page : {pc::CodePage::Cp437, pc::CodePage::Cp866})
    for (const auto& [rows, height] : {std::pair{25, 16}, {28, 14}, {50, 8}}) {
      ASSERT_TRUE(screen.LoadFont(rows, page)) << rows;
      EXPECT_EQ(screen.GlyphSize().Height, height) << rows;
    }
}

TEST(PixelGeometry, FitsTheLargestWholeScaleAndMapsCells) {
  const struct {
    host::TerminalSize Size;
    host::PixelSize Cell;
    int Rows, Scale, OriginColumn, OriginRow;
    int TerminalColumn, PcColumn;
  } cases[] = {
      {{80, 25}, {8, 16}, 25, 1, 0, 0, 79, 79},
      {{80, 25}, {}, 25, 1, 0, 0, 40, 40},  // cells not said: the PC's
      {{130, 45}, {10, 20}, 25, 2, 1, 2, 64, 40},
      {{130, 45}, {10, 20}, 50, 1, 33, 2, 10, 13},
      {{60, 20}, {8, 16}, 25, 1, 0, 0, 59, 59},  // too small: clipped at scale 1
  };
  for (const auto& c : cases) {
    const host::PixelGeometry geometry = host::FitPicture(c.Size, c.Cell, {8, 16}, c.Rows);
    EXPECT_EQ(geometry.Scale, c.Scale) << c.Size.Columns;
    EXPECT_EQ(geometry.OriginColumn, c.OriginColumn) << c.Size.Columns;
    EXPECT_EQ(geometry.OriginRow, c.OriginRow) << c.Size.Columns;
    EXPECT_EQ(geometry.PcColumn(c.TerminalColumn), c.PcColumn) << c.Size.Columns;
  }
}

}  // namespace
