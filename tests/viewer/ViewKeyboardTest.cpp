/*
 * Scripts key presses on the test PC and checks which command ViewKeyboard reads from them, and
 * what a read leaves in the BIOS data and at the keyboard port. Keys are due at moments of the
 * emulated clock, so a test lets that clock run before it reads. The caller says with each read
 * whether the page pans; the last test checks which pagers say so.
 */
#include "viewer/ViewKeyboard.h"

#include "ViewTestSupport.h"
#include "viewer/CellPager.h"
#include "viewer/TextPager.h"

namespace {

using enum ViewCommand;

constexpr uint64_t Ms = 1000;

struct ViewKeyboardTest : ::testing::Test {
  TestPc pc;
  ViewerSettings settings;
  ViewKeyboard keyboard{pc.Services.Bios(), pc.Services.Console(), settings};

  // What the view reads while the key is held down; the key is let go after.
  ViewCommand ReadWithKeyDown(uint8_t scanCode, bool pagePans) {
    // The press is due in 1 ms and the delay lasts 2, so the key is already down when the read
    // comes.
    pc.Host.PressKey(scanCode, 0, 0, pc.Clock.NowMicros() + Ms);
    pc.Services.Console().Delay(2);
    const ViewCommand command = keyboard.ReadCommand(pagePans);
    pc.Host.ReleaseKey(scanCode, pc.Clock.NowMicros() + Ms);
    pc.Services.Console().Delay(2);
    EXPECT_EQ(keyboard.ReadCommand(pagePans), ViewNone) << "the break code";
    return command;
  }
};

TEST_F(ViewKeyboardTest, AReadAcknowledgesTheKeyAndEmptiesTheBiosBuffers) {
  bios::Services& bios = pc.Services.Bios();
  settings.ScrollDelay = 20;
  pc.Host.PressKey(0x1E, 'a', 0x03);  // 'a' with both shifts down
  pc.Host.ReleaseKey(0x1E, 50 * Ms);
  const uint8_t control = bios.PortIn(0x61);
  const uint64_t before = pc.Clock.NowMicros();
  EXPECT_EQ(keyboard.ReadCommand(false), ViewNone);
  EXPECT_EQ(pc.Clock.NowMicros() - before, 20 * Ms) << "the scroll delay";
  // The shift flags held 0x03 from the press, so zero shows that the read cleared them.
  EXPECT_EQ(bios.MemW(0x40, 0x17), 0);
  // Head and tail of the BIOS key buffer are equal only when it is empty.
  EXPECT_EQ(bios.MemW(0x40, 0x1A), bios.MemW(0x40, 0x1C));
  EXPECT_EQ(bios.PortIn(0x61), control) << "the acknowledge bit is taken back";
}

// Only a page that pans has Left and Right as keys; anywhere else they are
// no keys of the view and stop no auto-scroll.
TEST_F(ViewKeyboardTest, LeftAndRightAreKeysOnlyOfAPageThatPans) {
  for (const bool pans : {false, true}) {
    EXPECT_EQ(ReadWithKeyDown(0x4B, pans), pans ? ViewPanLeft : ViewNone);
    EXPECT_EQ(ReadWithKeyDown(0x4D, pans), pans ? ViewPanRight : ViewNone);
    EXPECT_EQ(ReadWithKeyDown(0x50, pans), ViewLineDown);
  }
}

TEST_F(ViewKeyboardTest, OnlyAPictureWiderThanTheScreenPans) {
  ScreenServices screen{pc.Services};
  const PagerContext context{screen, pc.Services.Bios(), pc.Services.Console(), settings, 25};
  for (const auto& [width, pans] :
       {std::pair{40, false}, std::pair{80, false}, std::pair{81, true}, std::pair{132, true}}) {
    // A cell is two bytes, character and attribute: 40 rows of 81 columns make 3240 cells in 6480
    // bytes.
    WriteCellFile(pc.Dos, std::vector<uint8_t>(2 * 40 * width, 0x41));
    CellPager picture(context, pc.Services.Dos(), 40 * width, static_cast<int16_t>(width));
    EXPECT_EQ(picture.Pans(), pans) << width;
    picture.Close();
  }
  ScratchFolder folder;
  TextPager text(context, pc.Services.Dos(),
                 folder.DosFile(pc.Machine, "WIDE.TXT", std::string(132, 'x')),
                 [] { return false; });
  EXPECT_FALSE(text.Pans());
  text.Close();
}

}  // namespace
