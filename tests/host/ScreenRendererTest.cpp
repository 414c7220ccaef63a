#include "host/ScreenRenderer.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "VirtualTerminal.h"
#include "host/Cp437.h"

namespace {

// A PC screen of 80 x rows cells, filled with one character and attribute.
struct Screen {
  explicit Screen(uint8_t rows = 25, uint8_t character = 'x', uint8_t attribute = 0x07)
      : Cells(rows * 80 * 2) {
    Display.Rows = rows;
    for (size_t i = 0; i < Cells.size(); i += 2) Cells[i] = character, Cells[i + 1] = attribute;
    Display.Cells = Cells.data();
  }
  void Set(int column, int row, uint8_t character, uint8_t attribute) {
    Cells[(row * 80 + column) * 2] = character;
    Cells[(row * 80 + column) * 2 + 1] = attribute;
  }
  std::vector<uint8_t> Cells;
  pc::Display Display;
};

std::string Render(host::ScreenRenderer& renderer, const Screen& screen, host::TerminalSize size = {80, 25},
                   bool blinkHidden = false) {
  std::string out;
  renderer.Render(host::ComposePicture(screen.Display, size, blinkHidden), out);
  return out;
}

int CountColourChanges(const std::string& out) {
  static const std::regex sgr("\x1b\\[[0-9;]*[34]8;[0-9;]*m");
  return static_cast<int>(std::distance(std::sregex_iterator(out.begin(), out.end(), sgr), std::sregex_iterator()));
}

TEST(ScreenRenderer, SendsOnlyWhatChanged) {
  host::ScreenRenderer renderer(true);
  Screen screen;
  const std::string first = Render(renderer, screen);
  EXPECT_GT(first.size(), 2000u);
  EXPECT_EQ(first.rfind("\x1b[?2026h", 0), 0u) << "inside a synchronized update";
  EXPECT_EQ(first.substr(first.size() - 8), "\x1b[?2026l");

  EXPECT_EQ(Render(renderer, screen), "") << "an unchanged frame writes nothing";

  screen.Set(40, 12, 'y', 0x07);
  const std::string one = Render(renderer, screen);
  EXPECT_LT(one.size(), 40u) << testing::PrintToString(one);
  EXPECT_NE(one.find('y'), std::string::npos);

  renderer.Invalidate();
  EXPECT_GT(Render(renderer, screen).size(), 2000u) << "after a resize everything is drawn again";
}

TEST(ScreenRenderer, ChangesColoursOnlyWhereTheyChange) {
  host::ScreenRenderer renderer(true);
  Screen screen;
  for (int column = 10; column < 20; ++column) screen.Set(column, 5, 'z', 0x1E);
  const std::string out = Render(renderer, screen);
  // Grey on black at the start, yellow on blue for the run, grey on black after it.
  EXPECT_EQ(CountColourChanges(out), 3);
  EXPECT_NE(out.find("\x1b[38;2;255;255;85;48;2;0;0;170m"), std::string::npos);

  // Only the background of a blank cell matters: no foreground change for it.
  Screen blanks(25, ' ', 0x17);
  host::ScreenRenderer fresh(true);
  const std::string cleared = Render(fresh, blanks);
  EXPECT_EQ(CountColourChanges(cleared), 1);
  EXPECT_EQ(cleared.find("38;"), std::string::npos);
}

TEST(ScreenRenderer, FallsBackToTheNearest256Colours) {
  host::ScreenRenderer renderer(false);
  Screen screen(25, 'x', 0x1E);
  const std::string out = Render(renderer, screen);
  EXPECT_NE(out.find("\x1b[38;5;227;48;5;19m"), std::string::npos);
  EXPECT_EQ(out.find("38;2;"), std::string::npos);
}

TEST(ScreenRenderer, ShowsTheCursorOnlyWhereTheBiosHasIt) {
  host::ScreenRenderer renderer(true);
  Screen screen;
  VirtualTerminal terminal(80, 25);
  terminal.Write(Render(renderer, screen));
  EXPECT_FALSE(terminal.CursorShown());

  screen.Display.CursorVisible = true;
  screen.Display.CursorRow = 7;
  screen.Display.CursorColumn = 33;
  terminal.Write(Render(renderer, screen));
  EXPECT_TRUE(terminal.CursorShown());
  EXPECT_EQ(terminal.CursorRow(), 7);
  EXPECT_EQ(terminal.CursorColumn(), 33);

  // Drawing elsewhere puts the cursor back where it belongs.
  screen.Set(79, 24, 'q', 0x4F);
  terminal.Write(Render(renderer, screen));
  EXPECT_EQ(terminal.CursorRow(), 7);
  EXPECT_EQ(terminal.CursorColumn(), 33);

  screen.Display.CursorVisible = false;
  terminal.Write(Render(renderer, screen));
  EXPECT_FALSE(terminal.CursorShown());
  EXPECT_TRUE(terminal.Faults().empty()) << terminal.Faults().front();
}

// Random frames, each drawn over the last, must leave the terminal showing
// exactly the last one: the check on every cursor move and colour shortcut.
TEST(ScreenRenderer, LeavesTheTerminalShowingEachFrame) {
  const host::TerminalSize sizes[] = {{80, 25}, {100, 30}, {70, 20}};
  for (const host::TerminalSize size : sizes) {
    for (const bool trueColour : {true, false}) {
      host::ScreenRenderer renderer(trueColour);
      VirtualTerminal terminal(size.Columns, size.Rows);
      std::mt19937 random(size.Columns * 2 + trueColour);
      Screen screen;
      for (int frame = 0; frame < 30; ++frame) {
        // A few scattered changes, sometimes runs, sometimes the cursor.
        const int changes = frame == 0 ? 0 : 1 + static_cast<int>(random() % 60);
        for (int k = 0; k < changes; ++k) {
          const int column = static_cast<int>(random() % 80), row = static_cast<int>(random() % 25);
          const int run = 1 + static_cast<int>(random() % 6);
          const auto character = static_cast<uint8_t>(random() % 4 == 0 ? ' ' : random());
          const auto attribute = static_cast<uint8_t>(random() % 3 == 0 ? random() : 0x07);
          for (int c = column; c < std::min(80, column + run); ++c) screen.Set(c, row, character, attribute);
        }
        screen.Display.CursorVisible = random() % 2;
        screen.Display.CursorRow = static_cast<uint8_t>(random() % 25);
        screen.Display.CursorColumn = static_cast<uint8_t>(random() % 80);
        std::string out;
        const host::TerminalPicture picture = host::ComposePicture(screen.Display, size, false);
        renderer.Render(picture, out);
        terminal.Write(out);

        host::ScreenRenderer reference(trueColour);   // how a fresh renderer colours each cell
        VirtualTerminal expected(size.Columns, size.Rows);
        std::string whole;
        reference.Render(picture, whole);
        expected.Write(whole);
        for (int row = 0; row < picture.Rows; ++row) {
          for (int column = 0; column < picture.Columns; ++column) {
            const auto& got = terminal.At(column, row);
            const auto& want = expected.At(column, row);
            ASSERT_EQ(got.Glyph, want.Glyph) << "frame " << frame << " at " << column << "," << row;
            ASSERT_EQ(got.Background, want.Background) << "frame " << frame << " at " << column << "," << row;
            if (want.Glyph != " ") {
              ASSERT_EQ(got.Foreground, want.Foreground) << "frame " << frame << " at " << column << "," << row;
            }
          }
        }
        ASSERT_EQ(terminal.CursorShown(), picture.CursorShown);
        if (picture.CursorShown) {
          ASSERT_EQ(terminal.CursorRow(), picture.CursorRow);
          ASSERT_EQ(terminal.CursorColumn(), picture.CursorColumn);
        }
      }
      EXPECT_TRUE(terminal.Faults().empty()) << terminal.Faults().front();
    }
  }
}

}  // namespace
