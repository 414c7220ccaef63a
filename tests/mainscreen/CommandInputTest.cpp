/*
 * Scripts keys and mouse presses on a simulated machine and checks which input codes and browser
 * commands the main screen gives for them. The first fixture stamps input with the current clock
 * time and then moves the clock past it, so that it is due before the main screen is asked. The
 * second queues a whole run of keys at growing times and then collects commands until the script
 * runs out. That one works on a real scratch folder and reads the resulting list back from video
 * memory.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/ScriptedHost.h"
#include "mainscreen/InputCodes.h"
#include "mainscreen/MainScreenParts.h"
#include "pc/Keys.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

using enum BrowserCommand;
using enum InputCode;

// Bits of one mask, so buttons held together are or-ed: left and right give 3.
constexpr uint16_t LeftButton = 1, RightButton = 2, MiddleButton = 4;

// The machine is declared before the screen parts because they are built on it and members are
// initialised in that order. Each test gets a fresh fixture, but the cases of a loop inside one
// test share the clock and the buttons still held.
struct CommandInput : testing::Test {
  TestPc pc;
  MainScreenParts app{pc};

  // Input happens now and reaches the machine at the program's next look.
  void Deliver() { pc.Clock.Advance(2000); }
  void Key(const pc::KeyInfo& key) {
    pc.Host.TypeKey(key, pc.Clock.NowMicros());
    Deliver();
  }
  // Columns and rows are 1-based, as the program counts them.
  void MouseAt(int column, int row, uint16_t buttons) {
    // One time for both events, with the move queued first, so the press lands at the new place.
    // The host counts from 0: column 77 goes out as 76.
    const uint64_t now = pc.Clock.NowMicros();
    pc.Host.MoveMouseTo(static_cast<uint16_t>(column - 1), static_cast<uint16_t>(row - 1), now);
    pc.Host.SetButtons(buttons, now);
    Deliver();
  }
  // Unlike the helpers above, this leaves the clock alone, so the release still lies ahead when
  // the command is asked for.
  void ReleaseAfter(uint64_t micros) { pc.Host.SetButtons(0, pc.Clock.NowMicros() + micros); }
  // An idle program blocks until something happens; a later resize is that
  // something when the script has nothing else, and the program ignores it.
  std::pair<BrowserCommand, int32_t> Command() {
    // A full second is longer than the longest release delay used here, 250,000 microseconds, so a
    // click gets its release before this resize arrives.
    pc.Host.Resize(80, 25, pc.Clock.NowMicros() + 1'000'000);
    const BrowserInput input = app.Main.NextCommand();
    return {input.Command, input.Row};
  }
};

TEST_F(CommandInput, KeyCodeNamesMenusAndKeysAndEatsTheRest) {
  struct Case {
    pc::KeyInfo Key;
    InputCode Code;
  };
  const Case cases[] = {
      {pc::AltLetter('V'), MenuViewMode},
      {pc::AltLetter('S'), MenuScreenSize},
      {pc::AltLetter('P'), MenuSpeed},
      {pc::AltLetter('R'), MenuScroll},
      {pc::AltLetter('M'), MenuMask},
      {pc::AltLetter('D'), MenuPath},
      {pc::AltLetter('H'), MenuHelp},
      {pc::KeyF1, MenuHelp},
      {pc::AltLetter('A'), MenuAbout},
      {pc::AltLetter('X'), MenuExit},
      {pc::KeyDown, Down},
      {pc::KeyUp, Up},
      {pc::KeyLeft, Left},
      {pc::KeyRight, Right},
      {pc::KeyPgDn, PageDown},
      {pc::KeyPgUp, PageUp},
      {pc::KeyHome, Home},
      {pc::KeyEnd, End},
      {pc::KeyEsc, Escape},
      {pc::KeyEnter, Enter},
      {pc::FunctionKey(3), NextOrder},
      {pc::ExtendedKey(0x56), ReverseOrder},  // Shift-F3
      {*pc::KeyForCharacter('/'), SearchField},
      {*pc::KeyForCharacter('a'), TypeAhead},
      {*pc::KeyForCharacter('Z'), TypeAhead},
      {*pc::KeyForCharacter('7'), TypeAhead},
      {*pc::KeyForCharacter(' '), None},
      {*pc::KeyForCharacter('-'), None},
      {pc::KeyTab, None},
      {pc::FunctionKey(2), Info},
      {pc::AltLetter('Q'), None},
      {pc::KeyInsert, None},
  };
  EXPECT_EQ(app.Main.KeyCode(), None);  // nothing waiting: no wait either
  for (const Case& c : cases) {
    Key(c.Key);
    EXPECT_EQ(app.Main.KeyCode(), c.Code) << std::hex << c.Key.BiosKey;
    // A key that means nothing must still be consumed, or it would be read in place of the next
    // case's key.
    EXPECT_FALSE(pc.Services.Console().KeyPressed()) << std::hex << c.Key.BiosKey;
  }
}

TEST_F(CommandInput, MouseCodeFindsTitlesArrowsAndButtons) {
  struct Case {
    int Column, Row;
    uint16_t Buttons;
    MouseInput Code;
  };
  // The top row is tested at both edges of each title and in the gap after it: columns 1 to 10 are
  // the first title, 11 is nothing, 12 starts the next. The flag is true when the right button
  // alone is down, even where the code is None; a combination of buttons gives neither code nor
  // flag.
  const Case cases[] = {
      {1, 1, LeftButton, {MenuViewMode, false}},
      {10, 1, LeftButton, {MenuViewMode, false}},
      {11, 1, LeftButton, {None, false}},
      {12, 1, LeftButton, {MenuScreenSize, false}},
      {24, 1, LeftButton, {MenuScreenSize, false}},
      {25, 1, LeftButton, {None, false}},
      {26, 1, LeftButton, {MenuSpeed, false}},
      {32, 1, LeftButton, {MenuSpeed, false}},
      {33, 1, LeftButton, {None, false}},
      {34, 1, LeftButton, {MenuScroll, false}},
      {41, 1, LeftButton, {MenuScroll, false}},
      {42, 1, LeftButton, {None, false}},
      {43, 1, LeftButton, {MenuMask, false}},
      {49, 1, LeftButton, {MenuMask, false}},
      {50, 1, LeftButton, {None, false}},
      {51, 1, LeftButton, {MenuPath, false}},
      {57, 1, LeftButton, {MenuPath, false}},
      {58, 1, LeftButton, {None, false}},
      {59, 1, LeftButton, {MenuHelp, false}},
      {65, 1, LeftButton, {MenuHelp, false}},
      {66, 1, LeftButton, {None, false}},
      {67, 1, LeftButton, {MenuAbout, false}},
      {73, 1, LeftButton, {MenuAbout, false}},
      {74, 1, LeftButton, {None, false}},
      {75, 1, LeftButton, {MenuExit, false}},
      {80, 1, LeftButton, {MenuExit, false}},
      {1, 2, LeftButton, {None, false}},
      {77, 15, LeftButton, {Up, false}},
      {77, 23, LeftButton, {Down, false}},
      {77, 16, LeftButton, {None, false}},
      {77, 22, LeftButton, {None, false}},
      {76, 15, LeftButton, {None, false}},
      {10, 17, LeftButton, {None, false}},
      {77, 23, RightButton, {Down, true}},
      {77, 15, RightButton, {Up, true}},
      {1, 1, RightButton, {MenuViewMode, true}},
      {10, 17, RightButton, {None, true}},
      {77, 15, LeftButton | RightButton, {None, false}},
      {1, 1, MiddleButton, {None, false}},
      {1, 1, LeftButton | MiddleButton, {None, false}},
      {1, 1, 0, {None, false}},
  };
  for (const Case& c : cases) {
    // No release comes between cases, so the code has to follow from the buttons held now and not
    // from a fresh press.
    MouseAt(c.Column, c.Row, c.Buttons);
    EXPECT_EQ(app.Main.MouseCode(), c.Code) << c.Column << "," << c.Row << " buttons " << c.Buttons;
  }
}

TEST_F(CommandInput, KeysBecomeBrowserCommands) {
  struct Case {
    pc::KeyInfo Key;
    BrowserCommand Cmd;
  };
  // Esc, Left, Right and a letter have input codes of their own, yet they give the browser no
  // command here.
  const Case cases[] = {
      {pc::KeyHome, CmdFirst},
      {pc::KeyEnd, CmdLast},
      {pc::KeyEnter, CmdOpen},
      {pc::KeyDown, CmdDown},
      {pc::KeyUp, CmdUp},
      {pc::KeyPgDn, CmdPageDown},
      {pc::KeyPgUp, CmdPageUp},
      {pc::KeyEsc, CmdNone},
      {pc::KeyLeft, CmdNone},
      {pc::KeyRight, CmdNone},
      {*pc::KeyForCharacter('z'), CmdNone},
  };
  for (const Case& c : cases) {
    Key(c.Key);
    EXPECT_EQ(Command(), std::make_pair(c.Cmd, int32_t{0})) << std::hex << c.Key.BiosKey;
  }
  EXPECT_EQ(Command(), std::make_pair(CmdNone, int32_t{0}));  // nothing happened
}

TEST_F(CommandInput, ArrowsRepeatWhileAButtonIsHeld) {
  // The button is set once and never released, so each of the three calls must find it still held.
  // The right button on the same arrows gives the scroll commands instead.
  MouseAt(77, 23, LeftButton);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Command().first, CmdDown);
  MouseAt(77, 15, LeftButton);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Command().first, CmdUp);
  MouseAt(77, 23, RightButton);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Command().first, CmdScrollDown);
  MouseAt(77, 15, RightButton);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Command().first, CmdScrollUp);
}

TEST_F(CommandInput, AListClickCountsOncePerPressAndWaitsForTheRelease) {
  MouseAt(10, 17, LeftButton);
  ReleaseAfter(250'000);
  // The list starts on screen row 15, so screen row 17 is list row 3.
  EXPECT_EQ(Command(), std::make_pair(CmdClickRow, int32_t{3}));
  // The clock shows that the call did not return before the button was up.
  EXPECT_GE(pc.Clock.NowMicros(), 250'000u);
  EXPECT_EQ(app.Screen.Mouse().Buttons, 0);
  EXPECT_EQ(Command().first, CmdNone);

  // Opposite corners of the clickable area: rows 15 and 23 give list rows 1 and 9.
  for (const auto& [column, row] : {std::pair{4, 15}, std::pair{74, 23}}) {
    MouseAt(column, row, LeftButton);
    ReleaseAfter(10'000);
    EXPECT_EQ(Command(), std::make_pair(CmdClickRow, int32_t{row - 14}));
  }
}

TEST_F(CommandInput, PressesBesideTheListDoNothing) {
  struct Case {
    int Column, Row;
    uint16_t Buttons;
  };
  // One step outside each edge of the list (columns 3 and 75, rows 14 and 24), the gauge between
  // the arrows, and the wrong buttons on the list itself. The buttons stay down, so the call must
  // return without waiting for a release.
  const Case cases[] = {{3, 17, LeftButton},   {75, 17, LeftButton},
                        {77, 16, LeftButton},  {77, 22, LeftButton},
                        {10, 14, LeftButton},  {10, 24, LeftButton},
                        {10, 17, RightButton}, {10, 17, LeftButton | RightButton},
                        {10, 17, MiddleButton}};
  for (const Case& c : cases) {
    MouseAt(c.Column, c.Row, c.Buttons);
    EXPECT_EQ(Command().first, CmdNone) << c.Column << "," << c.Row << " buttons " << c.Buttons;
  }
}

TEST_F(CommandInput, ARowClickWinsOverAKeyInTheSameCall) {
  // Typed through the host directly, since Key would move the clock on; this way the key and the
  // press carry the same time and are due together.
  pc.Host.TypeKey(pc::KeyDown, pc.Clock.NowMicros());
  MouseAt(20, 16, LeftButton);
  ReleaseAfter(100'000);
  EXPECT_EQ(Command(), std::make_pair(CmdClickRow, int32_t{2}));
}

TEST_F(CommandInput, RightClickOnATitleOpensNoMenu) {
  app.PrepareScreen();
  // Column 75 belongs to the Exit title, and MouseCode does report MenuExit for a right press
  // there, with its flag set. The command level has to drop it, which the quit request below would
  // betray.
  MouseAt(75, 1, RightButton);
  EXPECT_EQ(Command().first, CmdNone);
  EXPECT_FALSE(app.Main.QuitRequested());
}

// The menus themselves are the menu loop's; here only what the chosen menu
// means to the browser. Input comes 100 ms apart, and GetCommand is asked
// again and again, as the selection loop does, until the program idles with
// the script done.
struct ChosenMenu : testing::Test {
  // Declared first, so the scratch folder is entered before the machine is built and left only
  // after it is gone.
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  MainScreenParts app{pc};
  // The browser lists the scratch folder; the Path menu, left at once, ends
  // its loop with the list still there to be listed anew.
  ChosenMenu() {
    // The keys must be queued before Browse is called, because it returns only once the Path menu
    // has ended its loop.
    app.PrepareScreen();
    Key(pc::AltLetter('D'));
    Key(pc::KeyEnter);
    Key(pc::KeyEsc);
    app.Browser.Browse(pc.Services.Dos().GetDir(0).Str());
  }
  // Times run on from the previous key and not from the clock: the constructor uses 100, 200 and
  // 300 ms, so a test's first key comes at 400 ms.
  void Key(const pc::KeyInfo& key) { pc.Host.TypeKey(key, at_ += 100'000); }
  std::vector<BrowserCommand> CommandsUntilIdle() {
    std::vector<BrowserCommand> commands;
    // The loop has no other way out: the host throws once the program waits with nothing left in
    // the script. CmdNone is dropped, so an empty result means that no call gave a command.
    try {
      for (;;) {
        const BrowserInput input = app.Main.NextCommand();
        if (input.Command != CmdNone) commands.push_back(input.Command);
      }
    } catch (const host::ScriptExhausted&) {}
    return commands;
  }
  // The names of the list panel's rows, as far as it is filled.
  std::vector<std::string> ListedRows() {
    std::vector<std::string> rows;
    const uint8_t* video = pc.Services.Bios().RealPtr(0xB800, 0);
    for (int row = 15; row <= 23; ++row) {
      // Each cell is a character byte followed by its colour byte, so 24 bytes are the 12 cells of
      // columns 5 to 16. Row 15 starts at byte (14 * 80 + 4) * 2 = 2248.
      std::string name(reinterpret_cast<const char*>(video) + ((row - 1) * 80 + 4) * 2, 24);
      std::string text;
      for (std::size_t k = 0; k < name.size(); k += 2) text += name[k];
      // For a row of blanks the search gives npos, and npos + 1 wraps to 0, so the whole text is
      // erased and the loop below stops there.
      text.erase(text.find_last_not_of(' ') + 1);
      if (text.empty()) break;
      rows.push_back(text);
    }
    return rows;
  }

 private:
  uint64_t at_ = 0;
};

TEST_F(ChosenMenu, ExitCancelsTheLoopAndAsksToQuit) {
  Key(pc::AltLetter('X'));
  Key(pc::KeyEnter);
  // The command is the same as for the Path menu; only the quit request tells the two apart.
  EXPECT_EQ(CommandsUntilIdle(), std::vector<BrowserCommand>{CmdCancel});
  EXPECT_TRUE(app.Main.QuitRequested());
}

TEST_F(ChosenMenu, ACancelledMenuGivesNoCommand) {
  Key(pc::AltLetter('X'));
  Key(pc::KeyEsc);
  EXPECT_EQ(CommandsUntilIdle(), std::vector<BrowserCommand>{});
  EXPECT_FALSE(app.Main.QuitRequested());
}

TEST_F(ChosenMenu, PathCancelsTheLoopWithoutQuitting) {
  Key(pc::AltLetter('D'));
  Key(pc::KeyEnter);  // opens the editor
  Key(pc::KeyEsc);    // and leaves it
  EXPECT_EQ(CommandsUntilIdle(), std::vector<BrowserCommand>{CmdCancel});
  EXPECT_FALSE(app.Main.QuitRequested());
}

TEST_F(ChosenMenu, MaskListsTheFolderAnewWithTheChosenMaskEvenWhenUnchanged) {
  // Made after the constructor's listing, so these names can appear only if choosing a mask reads
  // the folder again.
  folder.Make({"ONE.ANS", "TWO.TXT"});
  const std::string parent = "\x1E\x1E UP DIR \x1E\x1E";
  // "*.*" is the first item, "*.ans" the second.
  Key(pc::AltLetter('M'));
  Key(pc::KeyEnter);
  EXPECT_EQ(CommandsUntilIdle(), std::vector<BrowserCommand>{});
  EXPECT_EQ(app.Browser.Mask(), "*.*");
  EXPECT_EQ(ListedRows(), (std::vector<std::string>{parent, "ONE      ANS", "TWO      TXT",
                                                    "<-= A =->", "<-= C =->"}));

  Key(pc::AltLetter('M'));
  Key(pc::KeyDown);
  Key(pc::KeyEnter);
  EXPECT_EQ(CommandsUntilIdle(), std::vector<BrowserCommand>{});
  EXPECT_EQ(app.Browser.Mask(), "*.ans");
  // The parent and drive entries stay whatever the mask; only the files are filtered by it.
  EXPECT_EQ(ListedRows(),
            (std::vector<std::string>{parent, "ONE      ANS", "<-= A =->", "<-= C =->"}));

  Key(pc::AltLetter('M'));  // the same mask again still lists anew
  // One step down reaches "*.ans" again although it is already the mask, so the menu opens on its
  // first item each time.
  Key(pc::KeyDown);
  Key(pc::KeyEnter);
  // Created while the keys are still waiting, so only a listing made by this last choice can hold
  // it.
  folder.Make({"NEW.ANS"});
  EXPECT_EQ(CommandsUntilIdle(), std::vector<BrowserCommand>{});
  EXPECT_EQ(ListedRows(), (std::vector<std::string>{parent, "NEW      ANS", "ONE      ANS",
                                                    "<-= A =->", "<-= C =->"}));
}

}  // namespace
