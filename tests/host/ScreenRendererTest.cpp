#include "host/Palette.h"
#include "host/ScreenRenderer.h"

#include <gtest/gtest.h>
#include <cctype>

#include <random>

#include "PictureShown.h"
#include "VirtualTerminal.h"
#include "host/Cp437.h"

namespace {

// A PC screen of 80 x rows cells, filled with one character and attribute.
struct Screen {
  // Display points into Cells, so later calls to Set, Scribble and Shift show up in the next
  // picture without further steps. A copy of a Screen would still point at the cells of the
  // original.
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
  // Busy art: any character in any colours.
  void Scribble(int row, std::mt19937& random) {
    for (int column = 0; column < 80; ++column) {
      Set(column, row, static_cast<uint8_t>(random()), static_cast<uint8_t>(random()));
    }
  }
  // Moves rows top..bottom up by lines (down when negative), as the viewer's
  // paging does, with new busy rows entering.
  void Shift(int top, int bottom, int lines, std::mt19937& random) {
    // A row is 80 cells of two bytes. row(25) is the end of a 25-row screen, which makes it a
    // valid end for a range that includes the last row.
    const auto row = [this](int r) { return Cells.begin() + r * 160; };
    if (lines > 0) {
      std::move(row(top + lines), row(bottom + 1), row(top));
      for (int r = bottom - lines + 1; r <= bottom; ++r) Scribble(r, random);
    } else {
      // With top 5, bottom 24 and lines -2, rows 5 to 22 land on 7 to 24, and rows 5 and 6 get new
      // art. Callers pass a count that is not zero and is smaller than the band.
      std::move_backward(row(top), row(bottom + 1 + lines), row(bottom + 1));
      for (int r = top; r < top - lines; ++r) Scribble(r, random);
    }
  }
  std::vector<uint8_t> Cells;
  pc::Display Display;
};

// Returns the bytes of this one frame. What they contain depends on the frames the same renderer
// has drawn before.
std::string Render(host::ScreenRenderer& renderer, const Screen& screen,
                   host::TerminalSize size = {80, 25}, bool blinkHidden = false) {
  std::string out;
  renderer.Render(host::ComposePicture(screen.Display, size, blinkHidden), out);
  return out;
}

// The control sequences in the output: their parameters and final byte.
struct ControlSequence {
  std::string Parameters;
  char Final;
};

std::vector<ControlSequence> ControlSequences(const std::string& out) {
  std::vector<ControlSequence> found;
  for (std::size_t at = out.find("\x1b["); at != std::string::npos;
       at = out.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    while (end < out.size() &&
           (std::isdigit(static_cast<unsigned char>(out[end])) || out[end] == ';'))
      ++end;
    // A private sequence such as ESC [ ? 2026 h stops at the question mark, so it is listed with
    // no parameters and '?' as its final byte. One cut off by the end of the output is left out.
    if (end < out.size()) found.push_back({out.substr(at + 2, end - at - 2), out[end]});
  }
  return found;
}

int CountColourChanges(const std::string& out) {
  int changes = 0;
  for (const ControlSequence& sequence : ControlSequences(out)) {
    // The added semicolon lets a code at the very start match the same pattern as one further in.
    // A sequence that sets both foreground and background counts once, and the short ANSI codes
    // such as 44 don't count.
    const std::string params = ";" + sequence.Parameters;
    if (sequence.Final == 'm' &&
        (params.find(";38;") != std::string::npos || params.find(";48;") != std::string::npos))
      ++changes;
  }
  return changes;
}

TEST(ScreenRenderer, SendsOnlyWhatChanged) {
  host::ScreenRenderer renderer(true);
  Screen screen;
  const std::string first = Render(renderer, screen);
  // The screen has 80 x 25 = 2000 cells, and each needs at least one byte.
  EXPECT_GT(first.size(), 2000u);
  EXPECT_EQ(first.rfind("\x1b[?2026h", 0), 0u) << "inside a synchronized update";
  EXPECT_EQ(first.substr(first.size() - 8), "\x1b[?2026l");

  EXPECT_EQ(Render(renderer, screen), "") << "an unchanged frame writes nothing";

  screen.Set(40, 12, 'y', 0x07);
  const std::string one = Render(renderer, screen);
  // Redrawing just the row of the changed cell would already take 80 bytes.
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
  // Attribute 1Eh is foreground 14 on background 1. Both change at the start of the run, and they
  // go out in one sequence.
  EXPECT_NE(out.find("\x1b[38;2;255;255;85;48;2;0;0;170m"), std::string::npos);

  // Only the background of a blank cell matters: no foreground change for it.
  Screen blanks(25, ' ', 0x17);
  // The first renderer already has a frame and colours in effect, so counting from the start needs
  // a new one.
  host::ScreenRenderer fresh(true);
  const std::string cleared = Render(fresh, blanks);
  EXPECT_EQ(CountColourChanges(cleared), 1);
  EXPECT_EQ(cleared.find("38;"), std::string::npos);
}

TEST(ScreenRenderer, FallsBackToTheNearest256Colours) {
  host::ScreenRenderer renderer(false);
  Screen screen(25, 'x', 0x1E);
  const std::string out = Render(renderer, screen);
  // 227 and 19 are the palette's nearest entries for VGA colours 14 and 1.
  EXPECT_NE(out.find("\x1b[38;5;227;48;5;19m"), std::string::npos);
  EXPECT_EQ(out.find("38;2;"), std::string::npos);
}

TEST(ScreenRenderer, UsesTheAnsiColoursWhereTheTerminalHasNoMore) {
  struct Case {
    host::ColourDepth Depth;
    uint8_t Attribute;
    const char* Sgr;
  };
  using D = host::ColourDepth;
  // VGA counts blue as 1 and red as 4, ANSI the other way round, so background 1 becomes 44 and
  // background 4 becomes 41. Foreground 14 is bright 6, red and green, which is 3 in ANSI: 93 with
  // sixteen colours, bold and 33 with eight. A dark foreground there sends 22 to end bold.
  for (const Case& c :
       {Case{D::Sixteen, 0x1E, "\x1b[93;44m"}, Case{D::Sixteen, 0x47, "\x1b[37;41m"},
        Case{D::Eight, 0x1E, "\x1b[1;33;44m"}, Case{D::Eight, 0x06, "\x1b[22;33;40m"}}) {
    host::ScreenRenderer renderer(c.Depth);
    Screen screen(25, 'x', c.Attribute);
    const std::string out = Render(renderer, screen);
    EXPECT_NE(out.find(c.Sgr), std::string::npos) << int(c.Attribute);
    EXPECT_EQ(out.find("38;"), std::string::npos);
  }
  // A bright background: exact with the bright forms, its dark form without.
  EXPECT_EQ(host::AnsiColour(0x0C, true, true), "101");
  EXPECT_EQ(host::AnsiColour(0x0C, true, false), "41");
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
  // The changed cell is in the bottom right corner, so drawing it takes the cursor away from 33,7,
  // and the renderer has to send it back although the screen's own cursor didn't move.
  terminal.Write(Render(renderer, screen));
  EXPECT_EQ(terminal.CursorRow(), 7);
  EXPECT_EQ(terminal.CursorColumn(), 33);

  screen.Display.CursorVisible = false;
  terminal.Write(Render(renderer, screen));
  EXPECT_FALSE(terminal.CursorShown());
  // The streamed text is evaluated only when the check fails, so front() isn't called on an empty
  // list.
  EXPECT_TRUE(terminal.Faults().empty()) << terminal.Faults().front();
}

// Whether the terminal shows the picture as a fresh renderer draws it.
testing::AssertionResult Shows(const VirtualTerminal& terminal,
                               const host::TerminalPicture& picture, bool trueColour) {
  const std::string difference = PictureDifference(terminal, picture, trueColour);
  if (difference.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << difference;
}

TEST(ScreenRenderer, CentresTheScreenInALargerTerminalOnBlack) {
  host::ScreenRenderer renderer(true);
  Screen screen(25, 'x', 0x1E);
  screen.Display.CursorVisible = true;
  screen.Display.CursorRow = 0;
  screen.Display.CursorColumn = 0;
  const host::TerminalPicture picture = host::ComposePicture(screen.Display, {100, 31}, false);
  // Half of the spare 20 columns and 6 rows goes before the screen, which then covers columns 10
  // to 89 and rows 3 to 27.
  EXPECT_EQ(picture.OriginColumn, 10);
  EXPECT_EQ(picture.OriginRow, 3);
  VirtualTerminal terminal(100, 31);
  std::string out;
  renderer.Render(picture, out);
  terminal.Write(out);
  EXPECT_EQ(terminal.At(10, 3).Glyph, "x");
  EXPECT_EQ(terminal.At(89, 27).Glyph, "x");
  // One cell just outside each edge, left, right, above and below, and the corner of the terminal.
  for (const auto& [column, row] : {std::pair{9, 3}, {90, 27}, {10, 2}, {89, 28}, {0, 0}}) {
    EXPECT_EQ(terminal.At(column, row).Glyph, " ") << column << "," << row;
    // The border is painted in explicit black, the same way as a cell of the screen with
    // background 0.
    EXPECT_EQ(terminal.At(column, row).Background, "2;0;0;0") << column << "," << row;
  }
  EXPECT_EQ(terminal.CursorRow(), 3);
  EXPECT_EQ(terminal.CursorColumn(), 10);
  EXPECT_TRUE(terminal.Faults().empty()) << terminal.Faults().front();
}

// Random frames, each drawn over the last, must leave the terminal showing
// exactly the last one: the check on every cursor move, colour shortcut and
// scroll.
TEST(ScreenRenderer, LeavesTheTerminalShowingEachFrame) {
  // An exact fit, a larger terminal with a border, and one too small that clips the picture and
  // shows the notice.
  const host::TerminalSize sizes[] = {{80, 25}, {100, 30}, {70, 20}};
  for (const host::TerminalSize size : sizes) {
    for (const bool trueColour : {true, false}) {
      host::ScreenRenderer renderer(trueColour);
      VirtualTerminal terminal(size.Columns, size.Rows);
      // The seed depends on the width and colour mode alone, so a failing frame number can be
      // reached again by running the test again.
      std::mt19937 random(size.Columns * 2 + trueColour);
      Screen screen;
      int scrolled = 0;
      for (int frame = 0; frame < 30; ++frame) {
        // Sometimes the picture moves, the whole screen or a band of it.
        if (frame > 0 && random() % 3 == 0) {
          const bool whole = random() % 2;
          const int top = whole ? 0 : static_cast<int>(random() % 20);
          // The band has at least five rows and ends at row 24 at the latest: with top 19 the
          // bottom is 23 or 24. Moves of one to three lines therefore always leave some old rows
          // in it.
          const int bottom = whole ? 24 : top + 4 + static_cast<int>(random() % (21 - top));
          const int lines = 1 + static_cast<int>(random() % 3);
          screen.Shift(top, bottom, random() % 2 ? lines : -lines, random);
        }
        // The pointer inverts the cell it covers, so a moved row may differ from its old self in
        // one place.
        screen.Display.PointerVisible = random() % 2;
        screen.Display.PointerRow = static_cast<uint8_t>(random() % 25);
        screen.Display.PointerColumn = static_cast<uint8_t>(random() % 80);
        // A few scattered changes, sometimes runs, sometimes the cursor.
        const int changes = frame == 0 ? 0 : 1 + static_cast<int>(random() % 60);
        for (int k = 0; k < changes; ++k) {
          const int column = static_cast<int>(random() % 80), row = static_cast<int>(random() % 25);
          const int run = 1 + static_cast<int>(random() % 6);
          // Extra blanks bring up the case where the foreground doesn't matter and may be left
          // unchanged.
          const auto character = static_cast<uint8_t>(random() % 4 == 0 ? ' ' : random());
          const auto attribute = static_cast<uint8_t>(random() % 3 == 0 ? random() : 0x07);
          for (int c = column; c < std::min(80, column + run); ++c)
            screen.Set(c, row, character, attribute);
        }
        // The cursor can land on a row that the small terminal cuts off, where it has to be
        // hidden.
        screen.Display.CursorVisible = random() % 2;
        screen.Display.CursorRow = static_cast<uint8_t>(random() % 25);
        screen.Display.CursorColumn = static_cast<uint8_t>(random() % 80);
        std::string out;
        const host::TerminalPicture picture = host::ComposePicture(screen.Display, size, false);
        renderer.Render(picture, out);
        terminal.Write(out);

        // Each frame builds on the one before, so the test stops at the first wrong one instead of
        // reporting those that follow from it.
        ASSERT_TRUE(Shows(terminal, picture, trueColour)) << "frame " << frame;
        ASSERT_FALSE(terminal.ScrollRegionSet()) << "frame " << frame;
        // ESC [ r gives the terminal its full scroll region back, which marks a frame that was
        // scrolled. The comparison adds 0 or 1.
        scrolled += out.find("\x1b[r") != std::string::npos;
      }
      EXPECT_TRUE(terminal.Faults().empty()) << terminal.Faults().front();
      if (size.Columns < 80) {
        EXPECT_EQ(scrolled, 0) << "a clipped picture is never scrolled";
      } else {
        // About a third of the 29 later frames move, some ten in a run, so asking for more than
        // three leaves room for moves that are cheaper to redraw.
        EXPECT_GT(scrolled, 3) << "the moving frames were scrolled";
      }
    }
  }
}

// Paging busy art by a line must not resend the whole screen: the terminal
// moves what it shows, and only the new line is drawn.
TEST(ScreenRenderer, ScrollsTheTerminalWhenThePictureMoves) {
  const struct {
    const char* What;
    int Top, Bottom, Lines;
    // Region and the lines deleted or inserted: on a terminal of the
    // screen's size, and in a larger one where the screen is centred.
    const char* Sequences;
    // In the 100 x 30 terminal the screen starts (30 - 25) / 2 = 2 rows down, so each row number
    // is 2 higher than in the plain case.
    const char* CentredSequences;
  } cases[] = {
      {"a line down", 0, 24, 1, "\x1b[1;25r\x1b[H\x1b[M\x1b[r", "\x1b[3;27r\x1b[3H\x1b[M\x1b[r"},
      {"a line up", 0, 24, -1, "\x1b[1;25r\x1b[H\x1b[L\x1b[r", "\x1b[3;27r\x1b[3H\x1b[L\x1b[r"},
      {"a band between fixed rows", 2, 21, 3, "\x1b[3;22r\x1b[3H\x1b[3M\x1b[r",
       "\x1b[5;24r\x1b[5H\x1b[3M\x1b[r"},
      {"a band down", 5, 24, -2, "\x1b[6;25r\x1b[6H\x1b[2L\x1b[r",
       "\x1b[8;27r\x1b[8H\x1b[2L\x1b[r"},
  };
  for (const auto& c : cases) {
    for (const host::TerminalSize size :
         {host::TerminalSize{80, 25}, host::TerminalSize{100, 30}}) {
      // The seed is set anew for both sizes, so they page through the same art.
      std::mt19937 random(11);
      Screen screen;
      for (int row = 0; row < 25; ++row) screen.Scribble(row, random);
      host::ScreenRenderer renderer(true);
      VirtualTerminal terminal(size.Columns, size.Rows);
      const std::string first = Render(renderer, screen, size);
      terminal.Write(first);

      screen.Shift(c.Top, c.Bottom, c.Lines, random);
      const std::string moved = Render(renderer, screen, size);
      terminal.Write(moved);
      EXPECT_NE(moved.find(size.Rows == 25 ? c.Sequences : c.CentredSequences), std::string::npos)
          << c.What << ": " << testing::PrintToString(moved);
      const size_t rowsEntering = std::abs(c.Lines);
      // A 25th of the first frame is about one row. The limit allows the entering rows and one
      // more for the control sequences: for three lines, 4/25 of the full size.
      EXPECT_LT(moved.size(), first.size() * (rowsEntering + 1) / 25) << c.What;
      EXPECT_TRUE(Shows(terminal, host::ComposePicture(screen.Display, size, false), true))
          << c.What;
      EXPECT_TRUE(terminal.Faults().empty()) << c.What << ": " << terminal.Faults().front();
    }
  }

  // Too small a terminal shows the picture clipped: it is redrawn instead.
  std::mt19937 random(5);
  Screen screen;
  for (int row = 0; row < 25; ++row) screen.Scribble(row, random);
  host::ScreenRenderer renderer(true);
  // This output is dropped, since the call is there to give the renderer a previous frame. At 24
  // rows the last one holds the notice, which must not move with the picture.
  Render(renderer, screen, {80, 24});
  screen.Shift(0, 24, 1, random);
  const std::string redrawn = Render(renderer, screen, {80, 24});
  // The final byte r both sets and resets the scroll region, so its absence shows that no scroll
  // was tried.
  for (const ControlSequence& sequence : ControlSequences(redrawn)) EXPECT_NE(sequence.Final, 'r');
}

}  // namespace

namespace {

// Colour 1 as a piece's own orange, the others the PC's.
std::array<pc::Rgb, 16> OrangeForBlue() {
  std::array<pc::Rgb, 16> colours = pc::VgaPalette;
  colours[1] = {250, 120, 10};
  return colours;
}

TEST(ScreenRenderer, ShowsAPiecesOwnColoursExactlyOrAsTheNearestTheTerminalHas) {
  struct Case {
    host::ColourDepth Depth;
    const char* Sgr;
  };
  using D = host::ColourDepth;
  for (const Case& c :
       {Case{D::TrueColour, "\x1b[38;2;250;120;10;48;2;0;0;0m"},
        Case{D::Xterm256, "\x1b[38;5;208;48;5;16m"}, Case{D::Sixteen, "\x1b[91;40m"}}) {
    SCOPED_TRACE(static_cast<int>(c.Depth));
    host::ScreenRenderer renderer(c.Depth);
    Screen screen(25, 'x', 0x01);
    Render(renderer, screen);
    screen.Display.Colours = OrangeForBlue();
    // Other colours alone: the whole screen is drawn again in them.
    const std::string out = Render(renderer, screen);
    EXPECT_GT(out.size(), 2000u);
    EXPECT_NE(out.find(c.Sgr), std::string::npos) << testing::PrintToString(out);
  }
}

}  // namespace

// The adapter's code page decides what each byte shows, one column each;
// switching it draws the whole screen again.
TEST(ScreenRenderer, ShowsTheCharactersOfTheAdaptersCodePage) {
  using P = pc::CodePage;
  const struct {
    P Page;
    uint8_t Character;
    const char* Shown;
  } cases[] = {
      {P::Cp437, 0x9B, "¢"},      {P::Cp850, 0x9B, "ø"},
      {P::Cp866, 0x80, "А"},      {P::Cp866, 0x01, "☺"},  // control codes stay the PC's pictures
      {P::Cp819, 0xFF, "ÿ"},                              // not the blank it is in 437
      {P::Cp819, 0x9B, "¢"},                              // Latin-1's own controls too
      {P::Cp819, 0xA0, " "},                              // the no-break space
      {P::Cp852, 0xF0, "-"},                              // the soft hyphen takes a column
      {P::Cp720, 0x91, "\uFE7C"},                         // a vowel mark in its spacing form
      {P::Kamenicky, 0x80, "Č"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(pc::CodePageName(c.Page)) + " " + std::to_string(c.Character));
    host::ScreenRenderer renderer(true);
    VirtualTerminal terminal(80, 25);
    Screen screen(25, 'x', 0x07);
    screen.Set(3, 2, c.Character, 0x07);
    screen.Display.Characters = c.Page == P::Cp437 ? P::Cp850 : P::Cp437;
    terminal.Write(Render(renderer, screen));
    screen.Display.Characters = c.Page;
    const std::string out = Render(renderer, screen);
    EXPECT_GT(out.size(), 2000u);
    terminal.Write(out);
    EXPECT_EQ(terminal.At(3, 2).Glyph, c.Shown);
    EXPECT_EQ(terminal.At(4, 2).Glyph, "x");
  }
}
