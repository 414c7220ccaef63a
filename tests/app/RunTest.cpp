#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/ViewerApp.h"
#include "images/ExitScreenImage.h"
#include "pc/Keys.h"
#include "recognize/SauceRecord.h"
#include "support/HostOpens.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

constexpr std::string_view FarewellOutput =
    "Tessera 1.0 - a viewer for ANSI art and ASCII text\r\n"
    "Dedicated to the artists of the text-mode scene\r\n\r\n"
    "Thanks for using my program!\r\n\r\n\r\n\r\n";

// The whole program on a scripted PC: every action comes 100 ms after the
// one before, by which time the program is waiting for it.
struct Run : testing::Test {
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;

  uint64_t Next() { return at_ += 100'000; }
  void RunProgram() {
    ViewerApp app(pc.Machine, {});
    app.Run({});
  }
  void Key(const pc::KeyInfo& key) { pc.Host.TypeKey(key, Next()); }
  void Quit() {
    Key(pc::AltLetter('X'));
    Key(pc::KeyEnter);
  }
  void MouseAt(int column, int row, uint16_t buttons) {
    const uint64_t at = Next();
    pc.Host.MoveMouseTo(static_cast<uint16_t>(column - 1), static_cast<uint16_t>(row - 1), at);
    pc.Host.SetButtons(buttons, at);
  }

  // The last frame presented before the given time.
  const host::Frame& FrameBefore(uint64_t micros) const {
    const host::Frame* found = nullptr;
    for (const host::Frame& frame : pc.Host.Frames())
      if (frame.AtMicros < micros) found = &frame;
    if (found == nullptr) throw std::runtime_error("no frame was presented before that time");
    return *found;
  }
  static std::string Text(const host::Frame& frame, int column, int row, int length) {
    return frame.RowText(row - 1).substr(column - 1, length);
  }
  bool ShowedExitScreen() const {
    for (const host::Frame& frame : pc.Host.Frames())
      if (frame.Cells.size() == 4000 &&
          std::memcmp(frame.Cells.data(), images::ExitScreenImage.data(), 4000) == 0)
        return true;
    return false;
  }

 private:
  uint64_t at_ = 0;
};

TEST_F(Run, ExitOnTheFirstScreenSaysFarewellAndLeavesTheKeyForTheShell) {
  Quit();
  Key(*pc::KeyForCharacter('q'));
  RunProgram();
  EXPECT_TRUE(ShowedExitScreen());
  EXPECT_EQ(pc.Host.StandardOutput(), FarewellOutput);
  ASSERT_TRUE(pc.Services.Console().KeyPressed());
  EXPECT_EQ(pc.Services.Console().ReadKey(), 'q');
  const host::Frame& last = pc.Host.LastFrame();
  EXPECT_FALSE(last.BlinkEnabled);  // bit 7 still gives bright backgrounds
  EXPECT_TRUE(last.CursorVisible);
}

TEST_F(Run, FarewellWaitsForAKeyOrAButton) {
  Quit();
  EXPECT_THROW(RunProgram(), host::ScriptExhausted);
  EXPECT_TRUE(ShowedExitScreen());
  EXPECT_EQ(pc.Host.StandardOutput(), "");
}

TEST_F(Run, AButtonEndsTheFarewellAndTheLockKeysAreOffAfterwards) {
  pc.Services.Bios().SetMemW(0x40, 0x17, 0x80 | 0x40 | 0x20 | 0x10);  // Insert and the three locks
  Quit();
  MouseAt(40, 12, 1);
  RunProgram();
  EXPECT_EQ(pc.Services.Bios().MemW(0x40, 0x17), 0);
  EXPECT_EQ(pc.Host.StandardOutput(), FarewellOutput);
  EXPECT_FALSE(pc.Services.Console().KeyPressed());
}

TEST_F(Run, StartsOnTheMainScreenListingTheCurrentDirectory) {
  folder.Make({"ART/", "ONE.ANS", "TWO.TXT"});
  Quit();
  Key(pc::KeyEsc);
  RunProgram();
  const host::Frame& main = FrameBefore(100'000);
  EXPECT_EQ(Text(main, 1, 1, 9), "vIEw mODe");
  EXPECT_EQ(Text(main, 5, 15, 8), "\x1E\x1E UP DI");
  EXPECT_EQ(Text(main, 5, 16, 3), "ART");
  EXPECT_EQ(Text(main, 5, 17, 3), "ONE");  // "*.ans" at start: TWO.TXT is not listed
  EXPECT_EQ(Text(main, 5, 18, 5), "<-= A");
  EXPECT_EQ(main.Attr(3, 14), 0x17);  // the first entry is current
  EXPECT_FALSE(main.CursorVisible);
  EXPECT_TRUE(main.PointerVisible);
  EXPECT_FALSE(main.BlinkEnabled);
}

TEST_F(Run, AfterAViewTheListShowsThePickedFilesDirectory) {
  folder.Write("SUB/NOTE.ANS", "a plain note\r\n");
  Key(pc::KeyDown);   // SUB
  Key(pc::KeyEnter);  // lists SUB: its parent, then NOTE.ANS
  Key(pc::KeyDown);
  Key(pc::KeyEnter);  // views NOTE.ANS as text
  const uint64_t viewing = Next();
  Key(pc::KeyEsc);
  const uint64_t back = Next();
  Quit();
  Key(pc::KeyEsc);
  RunProgram();
  EXPECT_EQ(Text(FrameBefore(viewing + 50'000), 1, 1, 12), "a plain note");
  const host::Frame& main = FrameBefore(back + 50'000);
  EXPECT_EQ(Text(main, 5, 15, 8), "\x1E\x1E UP DI");
  EXPECT_EQ(Text(main, 5, 16, 4), "NOTE");
  EXPECT_EQ(main.Attr(3, 14), 0x17);  // a new Browse: the first entry is current
}

// With 23 entries, holding the left button on the down arrow keeps moving
// down until the end of the list.
TEST_F(Run, HoldingTheDownArrowRepeats) {
  for (int i = 1; i <= 20; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "F%02d.ANS", i);
    folder.Write(name, "");
  }
  MouseAt(77, 23, 1);
  const uint64_t at_hold_end = Next() + 2'000'000;
  pc.Host.SetButtons(0, at_hold_end);
  pc.Host.TypeKey(pc::AltLetter('X'), at_hold_end + 100'000);
  pc.Host.TypeKey(pc::KeyEnter, at_hold_end + 200'000);
  pc.Host.TypeKey(pc::KeyEsc, at_hold_end + 300'000);
  RunProgram();
  const host::Frame& held = FrameBefore(at_hold_end);
  EXPECT_EQ(held.Attr(3, 22), 0x17);  // the last row is current
  EXPECT_EQ(Text(held, 5, 23, 5), "<-= C");
}

// The files of the start folder are each opened once, to see whether they
// are art packs; the art files' metadata records come from that same look.
// The list is made once, not once for the start and again for the first
// screen.
TEST_F(Run, StartsByReadingEachFileOfTheFolderOnce) {
  for (const char* name : {"ONE.ANS", "TWO.ANS", "THREE.ASC"})
    folder.Write(name, "\x1b[1mart\x1a" + SauceRecord(name, "Tessera developers"));
  folder.Write("NOTE.TXT", std::string(100, 'x'));
  HostOpens opens(folder.Path());
  ASSERT_TRUE(opens.Watching());
  Quit();
  Key(pc::KeyEsc);
  RunProgram();
  // "*.ans" at start: THREE.ASC and NOTE.TXT are not listed, and not read.
  EXPECT_EQ(opens.All(), (std::map<std::string, int>{
                             {"NOTE.TXT", 1}, {"ONE.ANS", 1}, {"THREE.ASC", 1}, {"TWO.ANS", 1}}));
}

}  // namespace
