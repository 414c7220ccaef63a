#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ViewerApp.h"
#include "host/ScriptedHost.h"
#include "mainscreen/InputCodes.h"
#include "pc/Keys.h"
#include "platform/Crt.h"
#include "platform/Dos.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

using enum BrowserCommand;
using enum DrawMode;

constexpr uint16_t Left = 1, Right = 2, Middle = 4;

struct CommandInput : testing::Test {
  TestPc pc;
  ViewerApp app{ViewerApp::ForTesting{}};

  // Input happens now and reaches the machine at the program's next look.
  void Deliver() { pc.Clock.Advance(2000); }
  void Key(const pc::KeyInfo& key) {
    pc.Host.TypeKey(key, pc.Clock.NowMicros());
    Deliver();
  }
  // Columns and rows are 1-based, as the program counts them.
  void MouseAt(int column, int row, uint16_t buttons) {
    const uint64_t now = pc.Clock.NowMicros();
    pc.Host.MoveMouseTo(static_cast<uint16_t>(column - 1), static_cast<uint16_t>(row - 1), now);
    pc.Host.SetButtons(buttons, now);
    Deliver();
  }
  void ReleaseAfter(uint64_t micros) { pc.Host.SetButtons(0, pc.Clock.NowMicros() + micros); }
  // An idle program blocks until something happens; a later resize is that
  // something when the script has nothing else, and the program ignores it.
  std::pair<BrowserCommand, int32_t> Command() {
    pc.Host.Resize(80, 25, pc.Clock.NowMicros() + 1'000'000);
    BrowserCommand cmd{0xFFFF};
    int32_t arg = -1;
    app.GetCommand(cmd, arg);
    return {cmd, arg};
  }
};

TEST_F(CommandInput, KeyCodeNamesMenusAndKeysAndEatsTheRest) {
  struct Case {
    pc::KeyInfo Key;
    uint8_t Code;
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
      {pc::KeyDown, InputDown},
      {pc::KeyUp, InputUp},
      {pc::KeyLeft, InputLeft},
      {pc::KeyRight, InputRight},
      {pc::KeyPgDn, InputPageDown},
      {pc::KeyPgUp, InputPageUp},
      {pc::KeyHome, InputHome},
      {pc::KeyEnd, InputEnd},
      {pc::KeyEsc, InputEscape},
      {pc::KeyEnter, InputEnter},
      {*pc::KeyForCharacter('a'), 0},
      {*pc::KeyForCharacter(' '), 0},
      {pc::KeyTab, 0},
      {pc::FunctionKey(2), 0},
      {pc::AltLetter('Q'), 0},
      {pc::KeyInsert, 0},
  };
  EXPECT_EQ(app.Main.KeyCode(), 0);  // nothing waiting: no wait either
  for (const Case& c : cases) {
    Key(c.Key);
    EXPECT_EQ(app.Main.KeyCode(), c.Code) << std::hex << c.Key.BiosKey;
    EXPECT_FALSE(crt::KeyPressed()) << std::hex << c.Key.BiosKey;
  }
}

TEST_F(CommandInput, MouseCodeFindsTitlesArrowsAndButtons) {
  struct Case {
    int Column, Row;
    uint16_t Buttons;
    uint8_t Code;
  };
  const Case cases[] = {
      {1, 1, Left, 1},
      {10, 1, Left, 1},
      {11, 1, Left, 0},
      {12, 1, Left, 2},
      {24, 1, Left, 2},
      {25, 1, Left, 0},
      {26, 1, Left, 3},
      {32, 1, Left, 3},
      {33, 1, Left, 0},
      {34, 1, Left, 4},
      {41, 1, Left, 4},
      {42, 1, Left, 0},
      {43, 1, Left, 5},
      {49, 1, Left, 5},
      {50, 1, Left, 0},
      {51, 1, Left, 6},
      {57, 1, Left, 6},
      {58, 1, Left, 0},
      {59, 1, Left, 7},
      {65, 1, Left, 7},
      {66, 1, Left, 0},
      {67, 1, Left, 8},
      {73, 1, Left, 8},
      {74, 1, Left, 0},
      {75, 1, Left, 9},
      {80, 1, Left, 9},
      {1, 2, Left, 0},
      {77, 15, Left, InputUp},
      {77, 23, Left, InputDown},
      {77, 16, Left, 0},
      {77, 22, Left, 0},
      {76, 15, Left, 0},
      {10, 17, Left, 0},
      {77, 23, Right, 148},
      {77, 15, Right, 149},
      {1, 1, Right, 129},
      {10, 17, Right, 128},
      {77, 15, Left | Right, 0},
      {1, 1, Middle, 0},
      {1, 1, Left | Middle, 0},
      {1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    MouseAt(c.Column, c.Row, c.Buttons);
    EXPECT_EQ(app.Main.MouseCode(), c.Code) << c.Column << "," << c.Row << " buttons " << c.Buttons;
  }
}

TEST_F(CommandInput, KeysBecomeBrowserCommands) {
  struct Case {
    pc::KeyInfo Key;
    BrowserCommand Cmd;
  };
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
  MouseAt(77, 23, Left);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Command().first, CmdDown);
  MouseAt(77, 15, Left);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Command().first, CmdUp);
  MouseAt(77, 23, Right);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Command().first, CmdScrollDown);
  MouseAt(77, 15, Right);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Command().first, CmdScrollUp);
}

TEST_F(CommandInput, AListClickCountsOncePerPressAndWaitsForTheRelease) {
  MouseAt(10, 17, Left);
  ReleaseAfter(250'000);
  EXPECT_EQ(Command(), std::make_pair(CmdClickRow, int32_t{3}));
  EXPECT_GE(pc.Clock.NowMicros(), 250'000u);
  EXPECT_EQ(app.Screen.Mouse().Buttons, 0);
  EXPECT_EQ(Command().first, CmdNone);

  for (const auto& [column, row] : {std::pair{4, 15}, std::pair{74, 23}}) {
    MouseAt(column, row, Left);
    ReleaseAfter(10'000);
    EXPECT_EQ(Command(), std::make_pair(CmdClickRow, int32_t{row - 14}));
  }
}

TEST_F(CommandInput, PressesBesideTheListDoNothing) {
  struct Case {
    int Column, Row;
    uint16_t Buttons;
  };
  const Case cases[] = {{3, 17, Left},   {75, 17, Left},         {77, 16, Left},
                        {77, 22, Left},  {10, 14, Left},         {10, 24, Left},
                        {10, 17, Right}, {10, 17, Left | Right}, {10, 17, Middle}};
  for (const Case& c : cases) {
    MouseAt(c.Column, c.Row, c.Buttons);
    EXPECT_EQ(Command().first, CmdNone) << c.Column << "," << c.Row << " buttons " << c.Buttons;
  }
}

TEST_F(CommandInput, ARowClickWinsOverAKeyInTheSameCall) {
  pc.Host.TypeKey(pc::KeyDown, pc.Clock.NowMicros());
  MouseAt(20, 16, Left);
  ReleaseAfter(100'000);
  EXPECT_EQ(Command(), std::make_pair(CmdClickRow, int32_t{2}));
}

TEST_F(CommandInput, RightClickOnATitleOpensNoMenu) {
  app.PrepareScreen();
  MouseAt(75, 1, Right);
  EXPECT_EQ(Command().first, CmdNone);
  EXPECT_FALSE(app.Main.QuitRequested);
}

// The menus themselves are the menu loop's; here only what the chosen menu
// means to the browser. Input comes 100 ms apart, and GetCommand is asked
// again and again, as the selection loop does, until the program idles with
// the script done.
struct ChosenMenu : testing::Test {
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  ViewerApp app{ViewerApp::ForTesting{}};
  ChosenMenu() {
    app.PrepareScreen();
    app.Path = dos::GetDir(0).Str() + "\\";
  }
  void Key(const pc::KeyInfo& key) { pc.Host.TypeKey(key, at_ += 100'000); }
  std::vector<BrowserCommand> CommandsUntilIdle() {
    std::vector<BrowserCommand> commands;
    try {
      for (;;) {
        BrowserCommand cmd = CmdNone;
        int32_t arg = 0;
        app.GetCommand(cmd, arg);
        if (cmd != CmdNone) commands.push_back(cmd);
      }
    } catch (const host::ScriptExhausted&) {}
    return commands;
  }

 private:
  uint64_t at_ = 0;
};

TEST_F(ChosenMenu, ExitCancelsTheLoopAndAsksToQuit) {
  Key(pc::AltLetter('X'));
  Key(pc::KeyEnter);
  EXPECT_EQ(CommandsUntilIdle(), std::vector<BrowserCommand>{CmdCancel});
  EXPECT_TRUE(app.Main.QuitRequested);
}

TEST_F(ChosenMenu, ACancelledMenuGivesNoCommand) {
  Key(pc::AltLetter('X'));
  Key(pc::KeyEsc);
  EXPECT_EQ(CommandsUntilIdle(), std::vector<BrowserCommand>{});
  EXPECT_FALSE(app.Main.QuitRequested);
}

TEST_F(ChosenMenu, PathCancelsTheLoopWithoutQuitting) {
  Key(pc::AltLetter('D'));
  Key(pc::KeyEnter);  // opens the editor
  Key(pc::KeyEsc);    // and leaves it
  EXPECT_EQ(CommandsUntilIdle(), std::vector<BrowserCommand>{CmdCancel});
  EXPECT_FALSE(app.Main.QuitRequested);
}

TEST_F(ChosenMenu, MaskRescansWithTheChosenMaskEvenWhenUnchanged) {
  folder.Make({"ONE.ANS", "TWO.TXT"});
  // "*.*" is the first item, "*.ans" the second.
  Key(pc::AltLetter('M'));
  Key(pc::KeyEnter);
  EXPECT_EQ(CommandsUntilIdle(), std::vector<BrowserCommand>{});
  EXPECT_EQ(app.Mask.Str(), "*.*");
  EXPECT_EQ(app.EntryCount, 5);  // parent, ONE.ANS, TWO.TXT, drives A and C

  Key(pc::AltLetter('M'));
  Key(pc::KeyDown);
  Key(pc::KeyEnter);
  EXPECT_EQ(CommandsUntilIdle(), std::vector<BrowserCommand>{});
  EXPECT_EQ(app.Mask.Str(), "*.ans");
  EXPECT_EQ(app.EntryCount, 4);
  EXPECT_EQ(app.CurrentIndex, 1);

  Key(pc::AltLetter('M'));  // the same mask again still lists anew
  Key(pc::KeyDown);
  Key(pc::KeyEnter);
  app.CurrentIndex = 3;
  folder.Make({"NEW.ANS"});
  EXPECT_EQ(CommandsUntilIdle(), std::vector<BrowserCommand>{});
  EXPECT_EQ(app.EntryCount, 5);
  EXPECT_EQ(app.CurrentIndex, 1);
}

}  // namespace
