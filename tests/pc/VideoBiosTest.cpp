/*
 * Checks the text-mode video services of an emulated PC by calling them the way a program would. A
 * test builds its own TestPc, issues interrupts or port accesses, then judges the outcome in
 * screen memory, in registers and BIOS data read back, or in the frame handed to the host. Changes
 * reach the host's frame through Present, so a test calls it, directly or through Shown, before it
 * looks at LastFrame. Settings that last only until a mode set are tested by making another one
 * and checking that the defaults return.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/TestPc.h"

namespace {

// A text cell is two bytes, character first and attribute second, in rows of 80: column 78 of row
// 3 starts at (3 * 80 + 78) * 2 = 636. Nothing checks the range, which lets a test reach rows
// below the visible screen.
uint8_t* Cell(pc::Machine& m, int column, int row) {
  return m.Linear(0xB8000 + (row * 80 + column) * 2);
}

// Passes the caller's own registers, so values the BIOS returns can be read afterwards; the
// overload below drops them.
void Video(pc::Machine& m, pc::Registers& regs) { m.Intr(0x10, regs); }

void Video(pc::Machine& m, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0,
           uint16_t es = 0) {
  pc::Registers regs;
  regs.AX = ax;
  regs.BX = bx;
  regs.CX = cx;
  regs.DX = dx;
  regs.ES = es;
  m.Intr(0x10, regs);
}

// Every row holds its own letter, so moved text shows where it came from.
void FillRowsWithLetters(pc::Machine& m) {
  for (int row = 0; row < 25; ++row)
    for (int column = 0; column < 80; ++column) {
      // Row 0 holds 'A' and row 24 'Y', all in attribute 07h, so a blank in 1Eh can only come from
      // the scroll's fill.
      Cell(m, column, row)[0] = static_cast<uint8_t>('A' + row);
      Cell(m, column, row)[1] = 0x07;
    }
}

struct Probe {
  int Column, Row;
  char Char;
  uint8_t Attr;
};

// One scroll call and the cells that prove it. The corners are inclusive, and the probes sit both
// inside the window and just outside it, where nothing may change.
struct ScrollCase {
  const char* Name;
  uint8_t Function;  // 06h up, 07h down
  uint8_t Lines;
  uint8_t Left, Top, Right, Bottom;
  std::vector<Probe> Probes;
};

TEST(VideoBiosScroll, MovesTheWindowAndFillsWithTheAttribute) {
  // In the first case rows 2 to 5 hold 'C' to 'F'. Up by one puts 'D' in row 2 and 'F' in row 4
  // and blanks row 5, while columns 9 and 21 and rows 1 and 6 keep their letters.
  const ScrollCase cases[] = {
      {"up by one",
       0x06,
       1,
       10,
       2,
       20,
       5,
       {{10, 2, 'D', 0x07},
        {20, 4, 'F', 0x07},
        {15, 5, ' ', 0x1E},
        {9, 2, 'C', 0x07},
        {21, 2, 'C', 0x07},
        {10, 1, 'B', 0x07},
        {10, 6, 'G', 0x07}}},
      {"down by two",
       0x07,
       2,
       10,
       2,
       20,
       5,
       {{10, 2, ' ', 0x1E},
        {20, 3, ' ', 0x1E},
        {10, 4, 'C', 0x07},
        {20, 5, 'D', 0x07},
        {10, 6, 'G', 0x07},
        {9, 5, 'F', 0x07}}},
      {"count 0 clears",
       0x06,
       0,
       10,
       2,
       20,
       5,
       {{10, 2, ' ', 0x1E}, {20, 5, ' ', 0x1E}, {21, 5, 'F', 0x07}, {10, 6, 'G', 0x07}}},
      {"count past the height clears",
       0x07,
       9,
       10,
       2,
       20,
       5,
       {{10, 2, ' ', 0x1E}, {20, 5, ' ', 0x1E}, {10, 1, 'B', 0x07}}},
      {"window beyond the screen is cut at its edges",
       0x06,
       1,
       70,
       23,
       200,
       200,
       {{79, 23, 'Y', 0x07}, {79, 24, ' ', 0x1E}, {69, 23, 'X', 0x07}, {70, 22, 'W', 0x07}}},
      {"whole screen up",
       0x06,
       1,
       0,
       0,
       79,
       24,
       {{0, 0, 'B', 0x07}, {79, 23, 'Y', 0x07}, {0, 24, ' ', 0x1E}}},
      {"top below bottom does nothing",
       0x06,
       1,
       10,
       5,
       20,
       2,
       {{10, 2, 'C', 0x07}, {10, 5, 'F', 0x07}}},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TestPc pc;
    FillRowsWithLetters(pc.Machine);
    // BH carries the fill attribute, CX the top left corner and DX the bottom right, row in the
    // high byte. The first case calls with AX 0601h, CX 020Ah and DX 0514h.
    Video(pc.Machine, static_cast<uint16_t>(c.Function << 8 | c.Lines), 0x1E00,
          static_cast<uint16_t>(c.Top << 8 | c.Left),
          static_cast<uint16_t>(c.Bottom << 8 | c.Right));
    for (const Probe& p : c.Probes) {
      EXPECT_EQ(Cell(pc.Machine, p.Column, p.Row)[0], static_cast<uint8_t>(p.Char))
          << "column " << p.Column << " row " << p.Row;
      EXPECT_EQ(Cell(pc.Machine, p.Column, p.Row)[1], p.Attr)
          << "column " << p.Column << " row " << p.Row;
    }
  }
}

TEST(VideoBiosWrite, CountRunsOnFromTheCursorWhichStaysPut) {
  TestPc pc;
  Video(pc.Machine, 0x0200, 0, 0, 3 << 8 | 78);  // row 3, column 78
  // Function 09h takes the character in AL, the attribute in BL and the count in CX.
  Video(pc.Machine, 0x0900 | 'x', 0x004E, 5);
  // Five cells from column 78 fill the last two of row 3 and wrap to the first three of row 4.
  for (auto [column, row] : {std::pair{78, 3}, {79, 3}, {0, 4}, {1, 4}, {2, 4}}) {
    EXPECT_EQ(Cell(pc.Machine, column, row)[0], 'x');
    EXPECT_EQ(Cell(pc.Machine, column, row)[1], 0x4E);
  }
  // The cells just after and just before the run still hold the blanks of a fresh screen, so the
  // count is neither one too many nor started early.
  EXPECT_EQ(Cell(pc.Machine, 3, 4)[0], ' ');
  EXPECT_EQ(Cell(pc.Machine, 77, 3)[0], ' ');
  // Function 03h returns the cursor in DX, row in DH; it must still be where function 02h put it,
  // not after the written text.
  pc::Registers regs;
  regs.AX = 0x0300;
  Video(pc.Machine, regs);
  EXPECT_EQ(regs.DH(), 3);
  EXPECT_EQ(regs.DL(), 78);
}

TEST(VideoBiosWrite, StopsAtTheEndOfTheScreen) {
  TestPc pc;
  *pc.Machine.Linear(0xB8000 + 4000) = 0x55;
  // The cursor is on the last cell, so only one of the 500 characters has room. The marker at
  // offset 80 * 25 * 2 = 4000, the first byte past the screen, shows whether the write ran on.
  Video(pc.Machine, 0x0200, 0, 0, 24 << 8 | 79);
  Video(pc.Machine, 0x0900 | 'z', 0x0007, 500);
  EXPECT_EQ(Cell(pc.Machine, 79, 24)[0], 'z');
  EXPECT_EQ(*pc.Machine.Linear(0xB8000 + 4000), 0x55);
}

TEST(VideoBiosCursor, PositionsAreKeptPerPage) {
  TestPc pc;
  // BH names the page, so these two calls set page 0 to row 7, column 5 and page 1 to row 2,
  // column 1. Reading page 0 after page 1 was set shows that neither overwrites the other.
  Video(pc.Machine, 0x0200, 0x0000, 0, 7 << 8 | 5);
  Video(pc.Machine, 0x0200, 0x0100, 0, 2 << 8 | 1);
  pc::Registers regs;
  regs.AX = 0x0300;
  regs.BX = 0x0000;
  Video(pc.Machine, regs);
  EXPECT_EQ(regs.DX, 7 << 8 | 5);
  regs.AX = 0x0300;
  regs.BX = 0x0100;
  Video(pc.Machine, regs);
  EXPECT_EQ(regs.DX, 2 << 8 | 1);
  // Each page has two bytes here, column before row, which is DX in little-endian order.
  EXPECT_EQ(pc.Machine.Linear(0x450)[0], 5);  // the BIOS data area holds them
  EXPECT_EQ(pc.Machine.Linear(0x450)[1], 7);
}

TEST(VideoBiosCursor, ShapeIsReadBackAndHidesWithFFhOrBit5) {
  struct Case {
    uint16_t Shape;
    bool Visible;
  };
  // CH holds the start line and the hiding bit, 20h. 2607h is the visible shape 0607h with that
  // bit set, and 0007h shows that a start line of 0 does not hide the cursor.
  for (const Case& c : {Case{0x0D0E, true}, Case{0xFFFF, false}, Case{0x2000, false},
                        Case{0x2607, false}, Case{0x0607, true}, Case{0x0007, true}}) {
    SCOPED_TRACE(c.Shape);
    TestPc pc;
    Video(pc.Machine, 0x0100, 0, c.Shape);
    pc::Registers regs;
    regs.AX = 0x0300;
    Video(pc.Machine, regs);
    // Hiding must not alter the stored shape: a program may save it, hide the cursor and later
    // restore it.
    EXPECT_EQ(regs.CX, c.Shape);
    pc.Machine.Present();
    EXPECT_EQ(pc.Host.LastFrame().CursorVisible, c.Visible);
  }
}

TEST(VideoBiosMode, GeometryFollowsModeAndFont) {
  struct Case {
    const char* Name;
    // Made in order, which matters: 1112h after a mode set gives 50 rows, but a mode set after
    // 1112h goes back to 25.
    std::vector<uint16_t> Calls;  // AX of each INT 10h call
    int Rows;
    uint8_t Mode;
    uint16_t CursorShape;
  };
  // The rows follow from the 400 scan lines of VGA text: 400 / 16 = 25, 400 / 14 = 28 whole rows
  // and 400 / 8 = 50.
  const Case cases[] = {
      {"mode 3", {0x0003}, 25, 3, 0x0607},
      {"8x14 font on mode 3", {0x0003, 0x1111}, 28, 3, 0x0B0C},
      {"8x8 font on mode 3", {0x0003, 0x1112}, 50, 3, 0x0607},
      {"mode set after a font goes back to 25", {0x1112, 0x0003}, 25, 3, 0x0607},
      {"mode 7", {0x0007}, 25, 7, 0x0B0C},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TestPc pc;
    for (uint16_t ax : c.Calls) Video(pc.Machine, ax);
    // The BIOS data area stores the number of the last row, not the count, so 25 rows read as 24.
    EXPECT_EQ(pc.Machine.Linear(0x484)[0], c.Rows - 1);
    EXPECT_EQ(pc.Machine.Linear(0x44A)[0], 80);
    EXPECT_EQ(pc.Machine.Linear(0x449)[0], c.Mode);
    pc::Registers regs;
    // Function 0Fh reports the mode in AL, the columns in AH and the active page in BH, and has to
    // agree with the data area.
    regs.AX = 0x0F00;
    Video(pc.Machine, regs);
    EXPECT_EQ(regs.AL(), c.Mode);
    EXPECT_EQ(regs.AH(), 80);
    EXPECT_EQ(regs.BH(), 0);
    regs.AX = 0x0300;
    Video(pc.Machine, regs);
    EXPECT_EQ(regs.CX, c.CursorShape);
    pc.Machine.Present();
    EXPECT_EQ(pc.Host.LastFrame().Rows, c.Rows);
    EXPECT_EQ(pc.Host.LastFrame().Monochrome, c.Mode == 7);
  }
}

TEST(VideoBiosMode, ModeSetClearsTheScreenAndHomesTheCursor) {
  TestPc pc;
  // Row 49 lies below the 25 rows that the final mode set leaves, at offset 7920, so clearing only
  // the visible 4000 bytes would leave this 'x' behind.
  Cell(pc.Machine, 40, 49)[0] = 'x';
  Video(pc.Machine, 0x0200, 0, 0, 0x0A0A);
  Video(pc.Machine, 0x1112);
  Video(pc.Machine, 0x0003);
  EXPECT_EQ(Cell(pc.Machine, 40, 49)[0], ' ');
  EXPECT_EQ(Cell(pc.Machine, 40, 49)[1], 0x07);
  pc.Machine.Present();
  EXPECT_EQ(pc.Host.LastFrame().CursorRow, 0);
  EXPECT_EQ(pc.Host.LastFrame().CursorColumn, 0);
}

TEST(VideoBiosMode, MonochromeTextLivesAtB000) {
  TestPc pc;
  // Mode 7 moves the displayed memory from B8000h to B0000h; the frame must be read from the new
  // place.
  Video(pc.Machine, 0x0007);
  *pc.Machine.Linear(0xB0000) = 'M';
  pc.Machine.Present();
  EXPECT_EQ(pc.Host.LastFrame().Char(0, 0), 'M');
}

TEST(VideoBiosBlink, Function1003hSwitchesBlinkAndBrightBackground) {
  TestPc pc;
  pc.Machine.Present();
  EXPECT_TRUE(pc.Host.LastFrame().BlinkEnabled);
  // BL 0 turns attribute bit 7 into a bright background, and BL 1 makes it blink again.
  Video(pc.Machine, 0x1003, 0x0000);
  pc.Machine.Present();
  EXPECT_FALSE(pc.Host.LastFrame().BlinkEnabled);
  Video(pc.Machine, 0x1003, 0x0001);
  pc.Machine.Present();
  EXPECT_TRUE(pc.Host.LastFrame().BlinkEnabled);
}

}  // namespace

namespace {

TEST(VideoBios, TheDacsRegistersGiveTheTextColoursUntilTheNextModeSet) {
  TestPc pc;
  Video(pc.Machine, 0x0003);
  // Brown is register 14h and bright white 3Fh; register 06h shows no text colour.
  Video(pc.Machine, 0x1010, 0x14, 0x2010, 0x3F00);
  // Register 3Fh goes black, so colour 15 changes although its number in the palette is not 3Fh.
  Video(pc.Machine, 0x1010, 0x3F, 0x0000, 0x0000);
  Video(pc.Machine, 0x1010, 0x06, 0x3F3F, 0x3F00);
  std::array<pc::Rgb, 16> expected = pc::VgaPalette;
  // A DAC channel has six bits, widened here to eight: red 3Fh gives 255, green 20h gives 130 and
  // blue 10h gives 65.
  expected[6] = {255, 130, 65};
  expected[15] = {0, 0, 0};
  pc.Machine.Present();
  EXPECT_EQ(pc.Host.LastFrame().Colours, expected);
  Video(pc.Machine, 0x0003);
  pc.Machine.Present();
  EXPECT_EQ(pc.Host.LastFrame().Colours, pc::VgaPalette);
}

}  // namespace

namespace {

// DOS switches the code page the adapter's font holds; the ROM's 437 comes
// back with the next mode set.
TEST(VideoBios, DosSwitchesTheCodePageOfTheFontUntilTheNextModeSet) {
  TestPc pc;
  // Gives 0 when DOS accepts the code page, else the error code from AX, which counts only when
  // the carry flag is set.
  const auto switchTo = [&](uint16_t number) {
    pc::Registers regs;
    regs.AX = 0x6602;
    regs.BX = number;
    pc.Machine.Intr(0x21, regs);
    return (regs.Flags & pc::Registers::CarryFlag) ? regs.AX : 0;
  };
  const auto active = [&] {
    pc::Registers regs;
    regs.AX = 0x6601;
    pc.Machine.Intr(0x21, regs);
    return regs.BX;
  };
  Video(pc.Machine, 0x0003);
  EXPECT_EQ(active(), 437);
  EXPECT_EQ(switchTo(866), 0);
  pc.Machine.Present();
  EXPECT_EQ(pc.Host.LastFrame().Characters, pc::CodePage::Cp866);
  EXPECT_EQ(switchTo(3021), 0);
  EXPECT_EQ(active(), 3021);
  EXPECT_EQ(switchTo(999), 0x02);  // no font for it: the one loaded stays
  EXPECT_EQ(active(), 3021);
  Video(pc.Machine, 0x0003);
  pc.Machine.Present();
  EXPECT_EQ(pc.Host.LastFrame().Characters, pc::CodePage::Cp437);
}

}  // namespace

namespace {

// Linear 70000h, in ordinary memory well below the screen. The largest table, 256 glyphs of 16
// rows, takes 4096 bytes and stays within the segment.
constexpr uint16_t TableSegment = 0x7000;

// A table of 256 glyphs of `rows` rows, each row holding its glyph's number
// plus a mark, so that a glyph shows where it came from.
void WriteTable(pc::Machine& m, int rows, uint8_t mark) {
  // With 16 rows and mark 80h, offset 1043 is row 3 of glyph 41h and holds C1h. Sums past FFh
  // wrap.
  for (int i = 0; i < 256 * rows; ++i)
    *m.Ptr(TableSegment, static_cast<uint16_t>(i)) = static_cast<uint8_t>(i / rows + mark);
}

// Null means the ROM's font is shown. The frame keeps ownership of the glyphs, so a test asks
// again after each change instead of holding on to an old pointer.
const pc::LoadedGlyphs* Shown(TestPc& pc) {
  pc.Machine.Present();
  return pc.Host.LastFrame().Glyphs.get();
}

// Rows are one byte each, glyph after glyph: row 7 of 'A' in an 8-row font is at 65 * 8 + 7 = 527.
// A row not below Height would read the next glyph.
uint8_t GlyphRow(const pc::LoadedGlyphs& glyphs, int glyph, int row) {
  return glyphs.Bits[static_cast<std::size_t>(glyph * glyphs.Height + row)];
}

TEST(CharacterGenerator, LoadedGlyphsReachTheScreenUntilTheRomFontComesBack) {
  struct Case {
    const char* Name;
    uint16_t Restore;  // AX of the call that brings the ROM's glyphs back
    int RowsAfter;
  };
  const Case cases[] = {
      {"a mode set", 0x0003, 25},
      {"the 8x14 ROM font", 0x1111, 28},
      {"the 8x8 ROM font", 0x1112, 50},
      {"the 8x16 ROM font", 0x1114, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TestPc pc;
    Video(pc.Machine, 0x0003);
    EXPECT_EQ(Shown(pc), nullptr);
    WriteTable(pc.Machine, 8, 0);
    // 1100h loads and leaves the rows: an 8-row font on the 25-row screen.
    Video(pc.Machine, 0x1100, 0x0800, 256, 0, TableSegment);
    const pc::LoadedGlyphs* glyphs = Shown(pc);
    ASSERT_NE(glyphs, nullptr);
    EXPECT_EQ(glyphs->Height, 8);
    EXPECT_EQ(glyphs->Glyphs, 256);
    EXPECT_EQ(GlyphRow(*glyphs, 'A', 7), 'A');
    EXPECT_EQ(pc.Host.LastFrame().Rows, 25);
    // Part of a block loaded again changes only those glyphs.
    WriteTable(pc.Machine, 8, 1);
    // CX is the count and DX the first glyph to replace, so the table's glyphs 0 and 1 land on 'A'
    // and 'B', and 'C' keeps the bits of the first load.
    Video(pc.Machine, 0x1100, 0x0800, 2, 'A', TableSegment);
    glyphs = Shown(pc);
    ASSERT_NE(glyphs, nullptr);
    EXPECT_EQ(GlyphRow(*glyphs, 'A', 0), 1);  // the table's first glyph, 0 + 1
    EXPECT_EQ(GlyphRow(*glyphs, 'B', 0), 2);
    EXPECT_EQ(GlyphRow(*glyphs, 'C', 0), 'C');
    Video(pc.Machine, c.Restore);
    EXPECT_EQ(Shown(pc), nullptr);
    EXPECT_EQ(pc.Host.LastFrame().Rows, c.RowsAfter);
  }
}

// 512 glyphs: two blocks, and the character map select makes attribute
// bit 3 choose between them.
TEST(CharacterGenerator, TheMapSelectShowsTwoBlocksAsFiveHundredTwelveGlyphs) {
  TestPc pc;
  Video(pc.Machine, 0x0003);
  WriteTable(pc.Machine, 16, 0);
  Video(pc.Machine, 0x1110, 0x1000, 256, 0, TableSegment);
  WriteTable(pc.Machine, 16, 0x80);
  // BL 01h loads block 1, and the mark 80h tells its glyphs from those of block 0.
  Video(pc.Machine, 0x1110, 0x1001, 256, 0, TableSegment);
  const pc::LoadedGlyphs* glyphs = Shown(pc);
  ASSERT_NE(glyphs, nullptr);
  EXPECT_EQ(glyphs->Glyphs, 256);  // both maps still show block 0
  // In 04h the map for attribute bit 3 set is block 1 and the map for bit 3 clear is block 0.
  // Block 0 thus becomes glyphs 0 to 255, and block 1 becomes 256 to 511.
  Video(pc.Machine, 0x1103, 0x0004);
  glyphs = Shown(pc);
  ASSERT_NE(glyphs, nullptr);
  EXPECT_EQ(glyphs->Glyphs, 512);
  EXPECT_EQ(glyphs->Height, 16);
  EXPECT_EQ(GlyphRow(*glyphs, 'A', 3), 'A');
  EXPECT_EQ(GlyphRow(*glyphs, 256 + 'A', 3), 'A' + 0x80);
  // The sequencer's own register says the same.
  pc.Machine.Out(0x3C4, 0x03);
  // Zero points both maps at block 0 again, so bit 3 no longer chooses and the count falls back to
  // 256.
  pc.Machine.Out(0x3C5, 0x00);
  glyphs = Shown(pc);
  ASSERT_NE(glyphs, nullptr);
  EXPECT_EQ(glyphs->Glyphs, 256);
}

TEST(CharacterGenerator, NineDotColumnsAndLineGraphicsFollowTheirRegistersUntilAModeSet) {
  TestPc pc;
  Video(pc.Machine, 0x0003);
  pc.Machine.Present();
  EXPECT_FALSE(pc.Host.LastFrame().NineDotColumns);
  EXPECT_TRUE(pc.Host.LastFrame().LineGraphics);
  pc.Machine.Out(0x3C4, 0x01);
  pc.Machine.Out(0x3C5, 0x00);  // bit 0 clear: 9 dots
  // The attribute controller takes an index, then its data, once a read of
  // the status port has set it to expect the index.
  pc.Machine.Out(0x3C0, 0x55);
  (void)pc.Machine.In(0x3DA);
  // 30h is index 10h with bit 5 set; with that bit clear the controller would blank the display.
  pc.Machine.Out(0x3C0, 0x30);  // mode control, the palette left on
  pc.Machine.Out(0x3C0, 0x08);  // line graphics off
  pc.Machine.Present();
  EXPECT_TRUE(pc.Host.LastFrame().NineDotColumns);
  EXPECT_FALSE(pc.Host.LastFrame().LineGraphics);
  Video(pc.Machine, 0x0003);
  pc.Machine.Present();
  EXPECT_FALSE(pc.Host.LastFrame().NineDotColumns);
  EXPECT_TRUE(pc.Host.LastFrame().LineGraphics);
}

}  // namespace
