/*
 * Drives the menu loop with scripted keys and mouse actions and checks which menu it reports, what
 * it changes in the settings and what it leaves on the screen. A test schedules its whole input
 * first and then calls RunMenu, which works through it until the menu closes. What was visible in
 * between is read from the recorded frames, picked out by the lit title. Mouse positions count
 * from 1 but frame positions from 0, so item 1 is clicked on row 4 and read from row 3.
 */
#include <array>

#include "MenuFixture.h"
#include "platform/Dos.h"

namespace {

using enum InputCode;
using MenuLoopTest = MenuFixture;

// In the order in which the Right key walks through them; Right on the last one leads back to the
// first.
constexpr InputCode AllMenus[] = {MenuViewMode, MenuScreenSize, MenuSpeed, MenuScroll, MenuMask,
                                  MenuPath,     MenuHelp,       MenuAbout, MenuExit};

// FramesWithTitleLit looks for the same lit value in the bar, so a title and a highlighted item
// share it.
constexpr uint8_t Lit = 0xD1, Unlit = 0x0D;

TEST_F(MenuLoopTest, ClosingAnyPullDownRestoresTheScreenByteForByte) {
  for (InputCode menu : AllMenus) {
    SCOPED_TRACE(MenuNumber(menu));
    // The snapshot is taken anew for each menu, so a failure is reported for the menu that caused
    // it.
    const std::vector<uint8_t> before = Screen();
    const uint32_t freeBefore = pc.Services.Dos().MaxAvail();
    const std::size_t firstFrame = pc.Host.Frames().size();
    Key(pc::KeyEsc);
    EXPECT_EQ(RunMenu(menu), None);
    // Without this check a menu that never opened would pass, since the screen would then be
    // unchanged anyway.
    EXPECT_FALSE(FramesWithTitleLit(menu, firstFrame).empty()) << "the pull-down never showed";
    EXPECT_EQ(Screen(), before);
    // An equal figure shows that whatever memory the open pull-down took has been given back.
    EXPECT_EQ(pc.Services.Dos().MaxAvail(), freeBefore);
  }
}

TEST_F(MenuLoopTest, SwitchingAndChoosingAlsoRestoreTheScreen) {
  const std::vector<uint8_t> before = Screen();
  const uint32_t freeBefore = pc.Services.Dos().MaxAvail();
  // Nine presses lead from View mode back to itself, and the tenth to Screen size. Down and Enter
  // then take item 2 there, so ScreenSize becomes 2.
  for (int i = 0; i < 10; ++i) Key(pc::KeyRight);  // every pull-down, and round to Screen size
  Key(pc::KeyDown);
  Key(pc::KeyEnter);
  // The result names the menu in which the choice was made, not the one RunMenu was called with.
  EXPECT_EQ(RunMenu(MenuViewMode), MenuScreenSize);
  EXPECT_EQ(app.Settings.ScreenSize, 2);
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(pc.Services.Dos().MaxAvail(), freeBefore);
}

TEST_F(MenuLoopTest, ANumberThatNamesNoMenuOpensNothing) {
  const std::vector<uint8_t> before = Screen();
  // No input is scheduled, so the call has to return without waiting for any.
  for (uint8_t number : {0, 10, 255}) EXPECT_EQ(RunMenu(MenuOfNumber(number)), None);
  EXPECT_EQ(Screen(), before);
}

TEST_F(MenuLoopTest, OpeningASelectableMenuLightsItsFirstItemBeforeReadingInput) {
  // The three picture menus are left out, as they have no highlight.
  for (InputCode menu : {MenuViewMode, MenuScreenSize, MenuSpeed, MenuScroll, MenuMask, MenuExit}) {
    SCOPED_TRACE(MenuNumber(menu));
    const std::size_t firstFrame = pc.Host.Frames().size();
    Key(pc::KeyEsc);
    RunMenu(menu);
    const auto lit = FramesWithTitleLit(menu, firstFrame);
    ASSERT_FALSE(lit.empty());
    const host::Frame& waiting = lit.back();  // shown while Esc was awaited
    const PullDown& d = PullDowns[MenuNumber(menu)];
    // These columns count from 1, so Attr gets column - 1. The highlight must fill exactly this
    // range: the cells next to both ends and the rows above and below are checked to be unlit.
    for (int column = d.X + 3; column <= d.X + d.Width - 2; ++column) {
      EXPECT_EQ(waiting.Attr(column - 1, 3), Lit) << "item 1, column " << column;
      EXPECT_NE(waiting.Attr(column - 1, 2), Lit) << "the frame row above it";
      EXPECT_NE(waiting.Attr(column - 1, 4), Lit) << "item 2";
    }
    EXPECT_NE(waiting.Attr(d.X + 2 - 1, 3), Lit) << "left of the highlight";
    EXPECT_NE(waiting.Attr(d.X + d.Width - 1 - 1, 3), Lit) << "right of the highlight";
  }
}

TEST_F(MenuLoopTest, PicturesShowNoHighlightAndIgnoreUpAndDown) {
  for (InputCode menu : {MenuPath, MenuHelp, MenuAbout}) {
    SCOPED_TRACE(MenuNumber(menu));
    const std::size_t firstFrame = pc.Host.Frames().size();
    Key(pc::KeyDown);
    Key(pc::KeyDown);
    Key(pc::KeyUp);
    Key(pc::KeyEsc);
    // Up and Down must not close the picture either; only Esc ends it, with None.
    EXPECT_EQ(RunMenu(menu), None);
    const auto lit = FramesWithTitleLit(menu, firstFrame);
    ASSERT_FALSE(lit.empty());
    for (const host::Frame& frame : lit) {
      // Equal cells in all the frames show that the three arrow keys drew nothing.
      EXPECT_EQ(frame.Cells, lit.front().Cells);
      // Starts below the bar, because row 0 holds the title, which is lit while the menu is open.
      for (int row = 1; row < 25; ++row)
        for (int column = 0; column < 80; ++column) ASSERT_NE(frame.Attr(column, row), Lit);
    }
  }
}

TEST_F(MenuLoopTest, TheHighlightMovesOnAttributesOnly) {
  const std::size_t firstFrame = pc.Host.Frames().size();
  Key(pc::KeyDown);
  Key(pc::KeyEsc);
  RunMenu(MenuViewMode);
  const host::Frame moved = FramesWithTitleLit(MenuViewMode, firstFrame).back();
  // Row 3 is item 1, which has lost the highlight, and row 4 is item 2, which has gained it; both
  // texts must still be in place.
  EXPECT_EQ(moved.Attr(3, 3), Unlit);
  EXPECT_EQ(moved.Attr(3, 4), Lit);
  EXPECT_EQ(moved.RowText(3).substr(3, 6), "Normal");
  EXPECT_EQ(moved.RowText(4).substr(3, 9), "Grayscale");
}

// Keys after the menu opens, and what the choice must show.
struct KeyWalk {
  // Also serves as the test's name, so it holds letters and digits only.
  const char* Name;
  InputCode Menu;
  std::vector<pc::KeyInfo> Keys;
  InputCode Reported;
  // Judges the settings after the menu has closed, including those that should have stayed as they
  // were.
  std::function<bool(const ViewerSettings&)> Took;
  friend void PrintTo(const KeyWalk& walk, std::ostream* os) { *os << walk.Name; }
};

class MenuKeyWalkTest : public MenuFixture, public ::testing::WithParamInterface<KeyWalk> {};

TEST_P(MenuKeyWalkTest, EndsAsExpected) {
  // None of these is what item 1 of its menu sets, so an Enter taken in the wrong menu or on the
  // wrong item shows up.
  app.Settings.ViewMode = ViewerSettings::Negative;
  app.Settings.ScreenSize = 3;
  app.Settings.Speed = 9600;
  for (const pc::KeyInfo& key : GetParam().Keys) Key(key);
  EXPECT_EQ(RunMenu(GetParam().Menu), GetParam().Reported);
  EXPECT_TRUE(GetParam().Took(app.Settings));
}

using pc::KeyDown, pc::KeyUp, pc::KeyLeft, pc::KeyRight, pc::KeyEnter, pc::KeyEsc;
// The rows cover wrapping at both ends of a menu, moving between menus, and keys that must do
// nothing. Enter reports the menu open at that moment even where there is nothing to choose, as in
// Help and About, while Esc reports None.
const KeyWalk KeyWalks[] = {
    {"UpOnTheFirstItemWrapsToTheLast",
     MenuViewMode,
     {KeyUp, KeyEnter},
     MenuViewMode,
     [](const ViewerSettings& a) {
       // Item 5 toggles ExtendedColors and must leave the view mode as it was.
       return a.ExtendedColors && a.ViewMode == ViewerSettings::Negative;
     }},
    {"DownOnTheLastItemWrapsToTheFirst",
     MenuViewMode,
     {KeyUp, KeyDown, KeyEnter},
     MenuViewMode,
     [](const ViewerSettings& a) {
       // Up goes to item 5 and Down back to item 1, so Normal is set and the toggle is not
       // touched.
       return !a.ExtendedColors && a.ViewMode == ViewerSettings::Normal;
     }},
    {"UpWrapsInSpeed",
     MenuSpeed,
     {KeyUp, KeyEnter},
     MenuSpeed,
     [](const ViewerSettings& a) { return a.Speed == 33600; }},
    {"DownStaysOnTheOnlyExitItem",
     MenuExit,
     {KeyDown, KeyDown, KeyEnter},
     MenuExit,
     [](const ViewerSettings&) { return true; }},
    {"LeftOnViewModeOpensExit",
     MenuViewMode,
     {KeyLeft, KeyEnter},
     MenuExit,
     [](const ViewerSettings& a) { return a.ViewMode == ViewerSettings::Negative; }},
    {"RightOnExitOpensViewMode",
     MenuExit,
     {KeyRight, KeyEnter},
     MenuViewMode,
     [](const ViewerSettings& a) { return a.ViewMode == ViewerSettings::Normal; }},
    {"SwitchingStartsOnTheFirstItemAgain",
     MenuScreenSize,
     {KeyDown, KeyDown, KeyRight, KeyLeft, KeyEnter},
     MenuScreenSize,
     [](const ViewerSettings& a) { return a.ScreenSize == 1; }},
    {"AltLetterSwitches",
     MenuViewMode,
     {pc::AltLetter('P'), KeyDown, KeyEnter},
     MenuSpeed,
     [](const ViewerSettings& a) {
       // Down moves in the newly opened Speed menu, where item 2 is 2400; View mode is left
       // without a choice.
       return a.Speed == 2400 && a.ViewMode == ViewerSettings::Negative;
     }},
    {"F1OpensHelp",
     MenuScroll,
     {pc::KeyF1, KeyEnter},
     MenuHelp,
     [](const ViewerSettings&) { return true; }},
    {"AltXOpensExit",
     MenuSpeed,
     {pc::AltLetter('X'), KeyEnter},
     MenuExit,
     [](const ViewerSettings& a) { return a.Speed == 9600; }},
    {"EscReportsNothingAndChangesNothing",
     MenuSpeed,
     {KeyDown, KeyEsc},
     None,
     [](const ViewerSettings& a) { return a.Speed == 9600; }},
    {"KeysWithoutMeaningAreIgnored",
     MenuScreenSize,
     {pc::KeyHome, pc::KeyPgDn, *pc::KeyForCharacter('a'), KeyDown, KeyEnter},
     MenuScreenSize,
     [](const ViewerSettings& a) { return a.ScreenSize == 2; }},
    {"EnterOnHelpChangesNothing",
     MenuHelp,
     {KeyDown, KeyEnter},
     MenuHelp,
     [](const ViewerSettings& a) {
       return a.ScreenSize == 3 && a.Speed == 9600 && a.ViewMode == ViewerSettings::Negative;
     }},
    {"EnterOnAboutChangesNothing",
     MenuAbout,
     {KeyEnter},
     MenuAbout,
     [](const ViewerSettings& a) {
       return a.ScreenSize == 3 && a.Speed == 9600 && a.ViewMode == ViewerSettings::Negative;
     }},
};
INSTANTIATE_TEST_SUITE_P(Keys, MenuKeyWalkTest, ::testing::ValuesIn(KeyWalks),
                         [](const auto& instance) { return std::string(instance.param.Name); });

TEST_F(MenuLoopTest, AClickOnATitleOpensItAndLeavesItOpen) {
  MouseTo(28, 1);
  Buttons(1);  // the press that opened the menu from the main screen
  // This release falls on the title, outside the items, yet must not close the menu as a click
  // elsewhere would.
  Buttons(0);
  Key(pc::KeyDown);
  Key(pc::KeyEnter);
  EXPECT_EQ(RunMenu(MenuSpeed), MenuSpeed);
  EXPECT_EQ(app.Settings.Speed, 2400);
}

TEST_F(MenuLoopTest, PressOnATitleDragAndReleaseOnAnItemChoosesIt) {
  const std::size_t firstFrame = pc.Host.Frames().size();
  MouseTo(28, 1);
  Buttons(1);
  // Row 5 is item 2 and row 6 item 3, so the release on row 6 sets 4800. The stop on row 5 lets
  // the test see the highlight follow the pointer.
  MouseTo(28, 5);
  MouseTo(28, 6);
  Buttons(0);
  EXPECT_EQ(RunMenu(MenuSpeed), MenuSpeed);
  EXPECT_EQ(app.Settings.Speed, 4800);
  bool followed = false;
  // Column 25 and row 4 of a frame are column 26 and row 5 of the screen, on item 2; row 3 is item
  // 1, which must have gone dark by then.
  for (const host::Frame& frame : FramesWithTitleLit(MenuSpeed, firstFrame))
    followed |= frame.Attr(25, 4) == Lit && frame.Attr(25, 3) == Unlit;
  EXPECT_TRUE(followed) << "the highlight never stood on item 2 while the button was held";
}

TEST_F(MenuLoopTest, AClickInsideTheItemsChoosesTheItemUnderIt) {
  Click(45, 7);  // Mask, item 4
  EXPECT_EQ(RunMenu(MenuMask), MenuMask);
  EXPECT_EQ(app.Settings.FileMask.Str(), "*.txt");
}

TEST_F(MenuLoopTest, AClickOutsideTheItemsClosesWithoutAChoice) {
  // View mode's items are columns 3 to 20 of rows 4 to 8.
  const std::array<std::array<int, 2>, 5> outside = {{{40, 20}, {2, 4}, {21, 4}, {10, 9}, {10, 3}}};
  // The places are far away, just left, just right, just below and just above the items.
  for (const auto& [column, row] : outside) {
    SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
    const std::vector<uint8_t> before = Screen();
    // Row 4 is item 1, Normal, so a click beside it that was wrongly taken would change this
    // value.
    app.Settings.ViewMode = ViewerSettings::Ascii;
    Click(column, row);
    EXPECT_EQ(RunMenu(MenuViewMode), None);
    EXPECT_EQ(app.Settings.ViewMode, ViewerSettings::Ascii);
    EXPECT_EQ(Screen(), before);
  }
}

TEST_F(MenuLoopTest, PressesOnTheBarOutsideTitlesOrOnTheOpenTitleDoNothing) {
  Key(pc::KeyDown);  // item 2, which a reopening would forget
  Click(11, 1);      // the asterisk between the first two titles
  Click(16, 1);      // the open menu's own title
  // Sets 2 only if the highlight stayed on item 2; a menu opened afresh would set 1.
  Key(pc::KeyEnter);
  EXPECT_EQ(RunMenu(MenuScreenSize), MenuScreenSize);
  EXPECT_EQ(app.Settings.ScreenSize, 2);
}

TEST_F(MenuLoopTest, APressOnAnotherTitleOpensThatPullDown) {
  Click(76, 1);
  Key(pc::KeyEnter);
  // Exit is reported although View mode was opened, which shows that Enter acted on the new
  // pull-down.
  EXPECT_EQ(RunMenu(MenuViewMode), MenuExit);
}

TEST_F(MenuLoopTest, TheRightButtonHasNoEffect) {
  app.Settings.Speed = 9600;
  Click(28, 6, 2);   // on item 3
  Click(52, 1, 2);   // on the Path title
  Click(40, 20, 2);  // outside the pull-down
  // Enter must still find the highlight on item 1 and set 0. Had a right click counted, the speed
  // would be 4800, or the result Path or None.
  Key(pc::KeyEnter);
  EXPECT_EQ(RunMenu(MenuSpeed), MenuSpeed);
  EXPECT_EQ(app.Settings.Speed, 0);
}

TEST_F(MenuLoopTest, EnterOrAClickOnTheTextRowStartsThePathEditor) {
  for (bool byMouse : {false, true}) {
    SCOPED_TRACE(byMouse ? "click" : "Enter");
    const std::vector<uint8_t> before = Screen();
    const std::size_t firstFrame = pc.Host.Frames().size();
    if (byMouse) Click(30, 4);
    else Key(pc::KeyEnter);
    Key(pc::KeyEsc);  // leaves the editor; the menu then closes
    // Esc ends only the editor here: the result is still MenuPath, not the None that Esc gives in
    // an open menu.
    EXPECT_EQ(RunMenu(MenuPath), MenuPath);
    bool editing = false;
    // Cursor rows in a frame count from 0, so row 3 is the text row clicked above as row 4.
    for (const host::Frame& frame : FramesWithTitleLit(MenuPath, firstFrame))
      editing |= frame.CursorVisible && frame.CursorRow == 3;
    EXPECT_TRUE(editing) << "no frame showed the text cursor on the path row";
    EXPECT_EQ(Screen(), before);
  }
}

}  // namespace
