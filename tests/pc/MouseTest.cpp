/*
 * Drives the mouse driver through INT 33h and checks its answers against what the scripted host
 * did with the pointer and buttons. Input is queued on the host first, and the driver takes it in
 * when the program makes a call. Visibility cannot be asked of the driver here, so it is read from
 * the frame the host was last given.
 */
#include <gtest/gtest.h>

#include "pc/Keys.h"
#include "support/TestPc.h"

namespace {

pc::Registers Mouse(pc::Machine& m, uint16_t ax, uint16_t cx = 0, uint16_t dx = 0) {
  pc::Registers regs;
  regs.AX = ax;
  regs.CX = cx;
  regs.DX = dx;
  m.Intr(0x33, regs);
  return regs;
}

// Presents first, because LastFrame tells only what was true when that frame was made.
bool PointerShown(TestPc& pc) {
  pc.Machine.Present();
  return pc.Host.LastFrame().PointerVisible;
}

TEST(MouseDriver, ResetAnswersTwoButtonsHidesAndCentres) {
  TestPc pc;
  // Shown before the reset, so that a hidden pointer afterwards is the work of the reset.
  Mouse(pc.Machine, 0x0001);
  const pc::Registers reset = Mouse(pc.Machine, 0x0000);
  EXPECT_EQ(reset.AX, 0xFFFF);
  EXPECT_EQ(reset.BX, 2);
  EXPECT_FALSE(PointerShown(pc));
  const pc::Registers where = Mouse(pc.Machine, 0x0003);
  EXPECT_EQ(where.CX, 320);
  EXPECT_EQ(where.DX, 100);
}

// The counter runs -1 after the reset, 0 on show, still 0 on the second show, -1 on hide, -2 on
// the next hide, then -1 and 0 on the last two shows.
TEST(MouseDriver, VisibilityCounterShowsOnlyAtZero) {
  TestPc pc;
  Mouse(pc.Machine, 0x0000);
  Mouse(pc.Machine, 0x0001);
  EXPECT_TRUE(PointerShown(pc));
  Mouse(pc.Machine, 0x0001);  // never above 0
  Mouse(pc.Machine, 0x0002);
  EXPECT_FALSE(PointerShown(pc));
  Mouse(pc.Machine, 0x0002);
  Mouse(pc.Machine, 0x0001);
  EXPECT_FALSE(PointerShown(pc));
  Mouse(pc.Machine, 0x0001);
  EXPECT_TRUE(PointerShown(pc));
}

TEST(MouseDriver, HostCellsBecomeDriverPixels) {
  TestPc pc;
  Mouse(pc.Machine, 0x0000);
  Mouse(pc.Machine, 0x0001);
  pc.Host.MoveMouseTo(79, 24);
  pc.Host.SetButtons(3);
  const pc::Registers r = Mouse(pc.Machine, 0x0003);
  // A cell is 8 by 8 driver pixels: 79 * 8 = 632 and 24 * 8 = 192.
  EXPECT_EQ(r.CX, 632);
  EXPECT_EQ(r.DX, 192);
  EXPECT_EQ(r.BX, 3);
  pc.Machine.Present();
  EXPECT_EQ(pc.Host.LastFrame().PointerColumn, 79);
  EXPECT_EQ(pc.Host.LastFrame().PointerRow, 24);
}

TEST(MouseDriver, EachChangeOfTheButtonsIsSeenByARead) {
  TestPc pc;
  Mouse(pc.Machine, 0x0000);
  for (int click = 0; click < 2; ++click) {  // two clicks in one burst, with moves between
    pc.Host.MoveMouseTo(10, 3);
    pc.Host.MoveMouseTo(static_cast<uint16_t>(20 + click), 5);
    pc.Host.SetButtons(1);
    pc.Host.SetButtons(0);
  }
  uint16_t seen[4][2];
  for (auto& read : seen) {
    const pc::Registers r = Mouse(pc.Machine, 0x0003);
    read[0] = r.BX;
    read[1] = r.CX;
  }
  // Each read goes no further than the next button change. Column 20 gives 160 and column 21 gives
  // 168; column 10 is never seen, since a later move replaces it before the button goes down.
  const uint16_t expected[4][2] = {{1, 160}, {0, 160}, {1, 168}, {0, 168}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(seen[i][0], expected[i][0]) << "read " << i;
    EXPECT_EQ(seen[i][1], expected[i][1]) << "read " << i;
  }
}

TEST(MouseDriver, AClickWhileTheProgramWaitsForAKeyIsNotHeldForLater) {
  TestPc pc;
  Mouse(pc.Machine, 0x0000);
  pc.Host.MoveMouseTo(20, 5);
  pc.Host.SetButtons(1);
  pc.Host.SetButtons(0);
  pc.Host.TypeKey(pc::KeyEsc);
  pc::Registers key;
  key.AX = 0x0000;
  pc.Machine.Intr(0x16, key);  // waits, as an editor that reads only keys does
  EXPECT_EQ(key.AX, 0x011B);
  const pc::Registers after = Mouse(pc.Machine, 0x0003);
  EXPECT_EQ(after.BX, 0);    // the click is gone
  EXPECT_EQ(after.CX, 160);  // and the pointer is where it was left
}

TEST(MouseDriver, MoveToIsClampedToTheScreenOfTheRowsInUse) {
  struct Case {
    bool FiftyRows;
    int16_t X, Y;
    uint16_t ExpectX, ExpectY;
  };
  for (const Case& c : {Case{false, 1000, -5, 639, 0}, Case{false, 639, 199, 639, 199},
                        Case{false, -1, 250, 0, 199}, Case{true, 0, 1000, 0, 399}}) {
    TestPc pc;
    if (c.FiftyRows) {
      pc::Registers regs;
      // The 8x8 font gives 50 rows, so the lowest Y becomes 50 * 8 - 1 = 399 instead of 199.
      regs.AX = 0x1112;
      pc.Machine.Intr(0x10, regs);
    }
    // The cast keeps the bits, so -5 travels as FFFBh and the driver has to read it as signed to
    // clamp it to 0.
    Mouse(pc.Machine, 0x0004, static_cast<uint16_t>(c.X), static_cast<uint16_t>(c.Y));
    const pc::Registers r = Mouse(pc.Machine, 0x0003);
    EXPECT_EQ(r.CX, c.ExpectX);
    EXPECT_EQ(r.DX, c.ExpectY);
  }
}

}  // namespace
