/*
 * Tests the screen helpers a program uses on top of the console, BIOS and mouse: colours, mouse
 * cells, image blocks, saving the screen, cursor shape, blinking and retrace. Effects are checked
 * where they land, as words in video memory, BIOS registers, the free heap, the test clock or the
 * last frame the host received. Frame properties can be read only after the machine presents a
 * frame, so those tests call Present first.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/Bios.h"
#include "platform/Crt.h"
#include "platform/Dos.h"
#include "platform/MouseDriver.h"
#include "platform/ScreenServices.h"
#include "support/TestPc.h"

namespace {

struct ScreenServicesTest : ::testing::Test {
  TestPc pc;
  // Built from the services of pc, so pc must stay declared above it.
  ScreenServices screen{pc.Services};

  // Column and row count from 0. The low byte is the character and the high byte the attribute, so
  // 1E78h is 'x' in 1Eh.
  uint16_t CellWord(int column, int row) {
    return pc.Bios.MemW(0xB800, static_cast<uint16_t>((row * 80 + column) * 2));
  }
  void SetCellWord(int column, int row, uint16_t w) {
    pc.Bios.SetMemW(0xB800, static_cast<uint16_t>((row * 80 + column) * 2), w);
  }
  // Presents a new frame first; the last one could date from before the change under test.
  bool PointerShown() {
    pc.Machine.Present();
    return pc.Host.LastFrame().PointerVisible;
  }
};

TEST_F(ScreenServicesTest, SetColorsGivesTheAttributesOfItsPairs) {
  struct Case {
    uint8_t Fore, Back, Attr;
  };
  // Only three bits of the background count, so 9 becomes 1 and gives 10h. Bit 7 ends up clear
  // although the attribute was FFh before.
  const Case cases[] = {{0, 9, 0x10}, {15, 0, 0x0F}, {7, 1, 0x17},
                        {9, 0, 0x09}, {0, 0, 0x00},  {13, 0, 0x0D}};
  for (const Case& c : cases) {
    pc.Console.SetTextAttr(0xFF);  // whatever came before
    screen.SetColors(c.Fore, c.Back);
    EXPECT_EQ(pc.Console.TextAttr(), c.Attr) << int(c.Fore) << "," << int(c.Back);
  }
}

TEST_F(ScreenServicesTest, PollMouseMapsPixelsToOneBasedCells) {
  struct Case {
    int16_t X, Y;
    uint8_t Column, Row;
  };
  // Cells are 8 pixels each way and count from 1: x 639 is 639 / 8 + 1 = 80 and y 199 is 25. The
  // last two cases sit on either side of a cell's edge.
  for (const Case& c :
       {Case{639, 199, 80, 25}, Case{0, 0, 1, 1}, Case{7, 8, 1, 2}, Case{8, 7, 2, 1}}) {
    screen.MoveMouse(c.X, c.Y);
    screen.PollMouse();
    EXPECT_EQ(screen.Mouse().X, c.X);
    EXPECT_EQ(screen.Mouse().Y, c.Y);
    EXPECT_EQ(screen.Mouse().Column, c.Column) << c.X << "," << c.Y;
    EXPECT_EQ(screen.Mouse().Row, c.Row) << c.X << "," << c.Y;
  }
}

TEST_F(ScreenServicesTest, MouseInChecksTheLastPolledCell) {
  screen.MoveMouse(10 * 8, 4 * 8);  // column 11, row 5
  screen.PollMouse();
  EXPECT_TRUE(screen.MouseIn(11, 5, 11, 5));
  EXPECT_FALSE(screen.MouseIn(12, 5, 12, 5));
  EXPECT_FALSE(screen.MouseIn(11, 6, 11, 6));
  EXPECT_TRUE(screen.MouseIn(1, 1, 80, 25));
  EXPECT_FALSE(screen.MouseIn(12, 1, 10, 25));  // X1 > X2
  EXPECT_FALSE(screen.MouseIn(1, 6, 80, 4));    // Y1 > Y2
  screen.MoveMouse(0, 0);
  // MoveMouse alone does not change the answer; MouseIn uses the cell stored by the last
  // PollMouse.
  EXPECT_TRUE(screen.MouseIn(11, 5, 11, 5));  // not polled again
}

TEST_F(ScreenServicesTest, PutImageFillsItsRectangleRowByRow) {
  SetCellWord(1, 1, 0x0741);
  const std::array<uint8_t, 2> one = {'x', 0x1E};
  screen.PutImage(1, 1, 1, 1, one.data());
  EXPECT_EQ(CellWord(1, 1), 0x1E78);
  // The four neighbours must still be blank, which catches a rectangle one cell too wide or too
  // high.
  EXPECT_EQ(CellWord(0, 1), 0x0720);
  EXPECT_EQ(CellWord(2, 1), 0x0720);
  EXPECT_EQ(CellWord(1, 0), 0x0720);
  EXPECT_EQ(CellWord(1, 2), 0x0720);

  const std::array<uint8_t, 12> image = {'a', 1, 'b', 2, 'c', 3, 'd', 4, 'e', 5, 'f', 6};
  // Three columns by two rows at two bytes a cell: the second row starts at byte 6 of the image,
  // so 'd' with attribute 4 lands in column 0 of row 2 as 0464h.
  screen.PutImage(0, 1, 3, 2, image.data());
  EXPECT_EQ(CellWord(0, 0), 0x0720);  // row 1 counts from 0: the second screen row
  EXPECT_EQ(CellWord(0, 1), 0x0161);
  EXPECT_EQ(CellWord(2, 1), 0x0363);
  EXPECT_EQ(CellWord(0, 2), 0x0464);
  EXPECT_EQ(CellWord(2, 2), 0x0666);
  EXPECT_EQ(CellWord(3, 2), 0x0720);
}

TEST_F(ScreenServicesTest, PutImageOffsetsAreSixteenBitWords) {
  const std::array<uint8_t, 2> one = {'w', 0x2F};
  screen.PutImage(0, 5000, 1, 1, one.data());  // 800000 bytes down wraps to 13568
  EXPECT_EQ(pc.Bios.MemW(0xB800, 13568), 0x2F77);
}

TEST_F(ScreenServicesTest, ScreenWritesLeaveThePointerAsItWas) {
  pc.Services.Mouse().Reset();
  pc.Services.Mouse().Show();
  const std::array<uint8_t, 2> one = {'x', 0x1E};
  screen.PutImage(0, 0, 1, 1, one.data());
  screen.PutChar('y');
  EXPECT_TRUE(PointerShown());
}

TEST_F(ScreenServicesTest, SaveAndRestoreBringBackTheWholeScreen) {
  SetCellWord(0, 0, 0x1F53);
  SetCellWord(79, 24, 0x4E45);
  // Row 25 starts at 25 * 160 = 4000, just behind the 80 by 25 screen. Its later value 0700h must
  // survive the restore, so the copy may not reach beyond the visible cells.
  SetCellWord(0, 25, 0x0752);  // past the 4000 bytes
  const uint32_t freeBefore = pc.Dos.MaxAvail();
  screen.SaveScreen();
  ASSERT_TRUE(screen.HasSavedScreen());
  pc.Console.ClrScr();
  SetCellWord(0, 25, 0x0700);
  screen.RestoreScreen();
  EXPECT_EQ(CellWord(0, 0), 0x1F53);
  EXPECT_EQ(CellWord(79, 24), 0x4E45);
  EXPECT_EQ(CellWord(0, 25), 0x0700);
  // The saved copy is taken from the PC's heap, and restoring gives it back in full; otherwise
  // each save would leave less free.
  EXPECT_EQ(pc.Dos.MaxAvail(), freeBefore);
}

TEST_F(ScreenServicesTest, PutCharWritesAtTheCursorWithoutMovingIt) {
  pc.Console.SetTextAttr(0x1A);
  pc.Console.GotoXY(5, 3);
  screen.PutChar('p');
  screen.PutChar('q');
  // The second character replaces the first, because the cursor stayed where it was.
  EXPECT_EQ(CellWord(4, 2), 0x1A71);
  EXPECT_EQ(CellWord(5, 2), 0x0720);
  EXPECT_EQ(pc.Console.WhereX(), 5);
  EXPECT_EQ(pc.Console.WhereY(), 3);
}

TEST_F(ScreenServicesTest, HideCursorKeepsTheShapeForRestoreCursor) {
  bios::Registers regs;
  regs.AX = 0x0100;
  // BIOS function 1 takes the cursor's first line in the high byte and its last in the low byte,
  // here 0Dh and 0Eh. Function 3 below returns them in the same register.
  regs.CX = 0x0D0E;
  pc.Bios.Intr(0x10, regs);
  screen.HideCursor();
  EXPECT_EQ(screen.SavedCursorShape().Start, 0x0D);
  EXPECT_EQ(screen.SavedCursorShape().End, 0x0E);
  pc.Machine.Present();
  EXPECT_FALSE(pc.Host.LastFrame().CursorVisible);
  screen.RestoreCursor();
  regs.AX = 0x0300;
  pc.Bios.Intr(0x10, regs);
  EXPECT_EQ(regs.CX, 0x0D0E);
  pc.Machine.Present();
  EXPECT_TRUE(pc.Host.LastFrame().CursorVisible);
}

TEST_F(ScreenServicesTest, VideoSegmentIsB000OnlyInMode7) {
  EXPECT_EQ(screen.VideoSegment(), 0xB800);
  pc.Console.TextMode(crt::Mono);
  EXPECT_EQ(screen.VideoSegment(), 0xB000);
  pc.Console.TextMode(crt::CO80 + crt::Font8x8);
  EXPECT_EQ(screen.VideoSegment(), 0xB800);
}

TEST_F(ScreenServicesTest, SetBlinkAndReadVideoPage) {
  screen.ReadVideoPage();
  EXPECT_EQ(screen.VideoPage(), 0);
  screen.SetBlink(false);
  pc.Machine.Present();
  EXPECT_FALSE(pc.Host.LastFrame().BlinkEnabled);
  screen.SetBlink(true);
  pc.Machine.Present();
  EXPECT_TRUE(pc.Host.LastFrame().BlinkEnabled);
}

TEST_F(ScreenServicesTest, WaitRetraceReturnsAsARetraceBegins) {
  // Frames of a 70 Hz display begin every 1/70 s, rounded up to the microsecond.
  for (uint64_t frameStart : {14286u, 28572u, 42858u}) {
    screen.WaitRetrace();
    // Three frames last 42857.1 microseconds, rounded up to 42858. The second and third calls
    // start exactly on a frame's beginning and must wait for the next one, not return at once.
    EXPECT_EQ(pc.Clock.NowMicros(), frameStart);
  }
}

}  // namespace
