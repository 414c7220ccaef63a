#include <gtest/gtest.h>

#include "support/TestPc.h"

namespace {

constexpr uint16_t TableSegment = 0x7000;

void Video(pc::Machine& m, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  pc::Registers regs;
  regs.AX = ax;
  regs.BX = bx;
  regs.CX = cx;
  regs.DX = dx;
  regs.ES = TableSegment;
  m.Intr(0x10, regs);
}

// A table of 256 glyphs of `rows` rows, each row holding its glyph's number
// plus a mark, so that a glyph shows where it came from.
void WriteTable(pc::Machine& m, int rows, uint8_t mark) {
  for (int i = 0; i < 256 * rows; ++i)
    *m.Ptr(TableSegment, static_cast<uint16_t>(i)) = static_cast<uint8_t>(i / rows + mark);
}

const pc::LoadedGlyphs* Shown(TestPc& pc) {
  pc.Machine.Present();
  return pc.Host.LastFrame().Glyphs.get();
}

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
    Video(pc.Machine, 0x1100, 0x0800, 256, 0);
    const pc::LoadedGlyphs* glyphs = Shown(pc);
    ASSERT_NE(glyphs, nullptr);
    EXPECT_EQ(glyphs->Height, 8);
    EXPECT_EQ(glyphs->Glyphs, 256);
    EXPECT_EQ(GlyphRow(*glyphs, 'A', 7), 'A');
    EXPECT_EQ(pc.Host.LastFrame().Rows, 25);
    // Part of a block loaded again changes only those glyphs.
    WriteTable(pc.Machine, 8, 1);
    Video(pc.Machine, 0x1100, 0x0800, 2, 'A');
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
  Video(pc.Machine, 0x1110, 0x1000, 256, 0);
  WriteTable(pc.Machine, 16, 0x80);
  Video(pc.Machine, 0x1110, 0x1001, 256, 0);
  const pc::LoadedGlyphs* glyphs = Shown(pc);
  ASSERT_NE(glyphs, nullptr);
  EXPECT_EQ(glyphs->Glyphs, 256);  // both maps still show block 0
  Video(pc.Machine, 0x1103, 0x0004);
  glyphs = Shown(pc);
  ASSERT_NE(glyphs, nullptr);
  EXPECT_EQ(glyphs->Glyphs, 512);
  EXPECT_EQ(glyphs->Height, 16);
  EXPECT_EQ(GlyphRow(*glyphs, 'A', 3), 'A');
  EXPECT_EQ(GlyphRow(*glyphs, 256 + 'A', 3), 'A' + 0x80);
  // The sequencer's own register says the same.
  pc.Machine.Out(0x3C4, 0x03);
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
