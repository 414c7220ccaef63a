/*
 * Checks what choosing a pull-down item does to the settings, and how the path picture is filled.
 * One table feeds three tests: its rows are chosen by keys, chosen by mouse, and compared with the
 * label on the screen. Input is scheduled before RunMenu is called, because the menu loop takes it
 * from the script until the menu closes; the setting is read afterwards through the row's Reading.
 * Toggles get a further test, since a single choice cannot show that a second one undoes it.
 */
#include <string>

#include "MenuFixture.h"
#include "images/PullDownImages.h"

namespace {

using enum InputCode;

// A setting as text, so that one table covers fields of every type.
using Reading = std::function<std::string(const ViewerSettings&)>;
const Reading ViewMode = [](const ViewerSettings& a) { return std::to_string(a.ViewMode); };
// A flag comes out as "0" or "1", which is how the table writes the expected state of a toggle.
const Reading ExtendedColors = [](const ViewerSettings& a) {
  return std::to_string(a.ExtendedColors);
};
const Reading ScreenSize = [](const ViewerSettings& a) { return std::to_string(a.ScreenSize); };
const Reading Speed = [](const ViewerSettings& a) { return std::to_string(a.Speed); };
const Reading AutoScroll = [](const ViewerSettings& a) { return std::to_string(a.AutoScroll); };
const Reading ScrollDelay = [](const ViewerSettings& a) { return std::to_string(a.ScrollDelay); };
const Reading FileMask = [](const ViewerSettings& a) { return a.FileMask.Str(); };

struct ItemEffect {
  InputCode Menu;
  // Counts from 1 at the top; the key presses, the row to click and the row to read are all worked
  // out from it.
  uint8_t Item;
  const char* Label;  // as the pull-down shows it
  Reading Setting;
  std::string Expected;
  friend void PrintTo(const ItemEffect& e, std::ostream* os) { *os << e.Label; }
};

class MenuItemTest : public MenuFixture, public ::testing::WithParamInterface<ItemEffect> {
 protected:
  // Values no item sets, so that every choice shows.
  void Unsettle() {
    // ExtendedColors and AutoScroll are left alone: their items toggle, so the "1" expected of
    // them relies on both starting off.
    app.Settings.ViewMode = 1;
    app.Settings.ScreenSize = 0;
    app.Settings.Speed = 1;
    app.Settings.ScrollDelay = 99;
    app.Settings.FileMask = "?";
  }
};

TEST_P(MenuItemTest, ChoosingTheItemByKeysSetsItsSetting) {
  const ItemEffect& e = GetParam();
  Unsettle();
  // The highlight opens on item 1, so item n takes n - 1 presses: none for item 1, two for item 3.
  for (int i = 1; i < e.Item; ++i) Key(pc::KeyDown);
  Key(pc::KeyEnter);
  EXPECT_EQ(RunMenu(e.Menu), e.Menu);
  EXPECT_EQ(e.Setting(app.Settings), e.Expected);
}

TEST_P(MenuItemTest, ChoosingTheItemByMouseSetsItsSetting) {
  const ItemEffect& e = GetParam();
  const PullDown& d = PullDowns[MenuNumber(e.Menu)];
  Unsettle();
  // Item 1 lies on screen row 4, counted from 1, hence the + 3.
  Click(d.X + 5, e.Item + 3);
  EXPECT_EQ(RunMenu(e.Menu), e.Menu);
  EXPECT_EQ(e.Setting(app.Settings), e.Expected);
}

TEST_P(MenuItemTest, TheItemShowsItsLabelOnItsRow) {
  const ItemEffect& e = GetParam();
  const PullDown& d = PullDowns[MenuNumber(e.Menu)];
  const std::string label = e.Label;
  const int column = e.Menu == MenuViewMode ? 4 : 5;  // within the picture
  Key(pc::KeyEsc);
  // Taken before the menu runs, so that only frames of this run are searched for the lit title.
  const std::size_t firstFrame = pc.Host.Frames().size();
  RunMenu(e.Menu);
  // Frame rows count from 0, so item 1, clicked on row 4, is read here from row 3.
  const host::Frame shown = FramesWithTitleLit(e.Menu, firstFrame).front();
  EXPECT_EQ(shown.RowText(e.Item + 2).substr(d.X + column - 1, label.size()), label);
}

// The stored value need not follow the item's position: Grayscale is item 2 but stores 4. Exit has
// no setting to change, so its row checks that the "?" from Unsettle is still there.
const ItemEffect ItemEffects[] = {
    {MenuViewMode, 1, "Normal", ViewMode, "0"},
    {MenuViewMode, 2, "Grayscale", ViewMode, "4"},
    {MenuViewMode, 3, "Ascii", ViewMode, "2"},
    {MenuViewMode, 4, "Negative", ViewMode, "3"},
    {MenuViewMode, 5, "Extended colors", ExtendedColors, "1"},
    {MenuScreenSize, 1, "Small  25*80", ScreenSize, "1"},
    {MenuScreenSize, 2, "Middle 28*80", ScreenSize, "2"},
    {MenuScreenSize, 3, "Large  50*80", ScreenSize, "3"},
    {MenuSpeed, 1, "Off", Speed, "0"},
    {MenuSpeed, 2, "2400", Speed, "2400"},
    {MenuSpeed, 3, "4800", Speed, "4800"},
    {MenuSpeed, 4, "9600", Speed, "9600"},
    {MenuSpeed, 5, "14400", Speed, "14400"},
    {MenuSpeed, 6, "28800", Speed, "28800"},
    {MenuSpeed, 7, "33600", Speed, "33600"},
    {MenuScroll, 1, "Auto scroll", AutoScroll, "1"},
    {MenuScroll, 2, "Fast", ScrollDelay, "0"},
    {MenuScroll, 3, "Medium", ScrollDelay, "20"},
    {MenuScroll, 4, "Slow", ScrollDelay, "34"},
    {MenuMask, 1, "*.*", FileMask, "*.*"},
    {MenuMask, 2, "*.ANS", FileMask, "*.ans"},
    {MenuMask, 3, "*.ASC", FileMask, "*.asc"},
    {MenuMask, 4, "*.TXT", FileMask, "*.txt"},
    {MenuMask, 5, "*.NFO", FileMask, "*.nfo"},
    {MenuExit, 1, "Quit now!", FileMask, "?"},
};
INSTANTIATE_TEST_SUITE_P(EveryItem, MenuItemTest, ::testing::ValuesIn(ItemEffects),
                         [](const auto& instance) {
                           // Built from numbers because test names may not hold the spaces, dots
                           // and asterisks of the labels.
                           return "Menu" + std::to_string(MenuNumber(instance.param.Menu)) +
                                  "Item" + std::to_string(instance.param.Item);
                         });

using MenuToggleTest = MenuFixture;

TEST_F(MenuToggleTest, ChoosingAToggleTwiceRestoresIt) {
  // Both toggles start off, so pass 1 must leave them on and pass 2 off again.
  for (int pass = 1; pass <= 2; ++pass) {
    Key(pc::KeyUp);  // Extended colors, the last item
    Key(pc::KeyEnter);
    RunMenu(MenuViewMode);
    Key(pc::KeyEnter);  // Auto scroll, the first item
    RunMenu(MenuScroll);
    EXPECT_EQ(app.Settings.ExtendedColors, pass == 1);
    EXPECT_EQ(app.Settings.AutoScroll, pass == 1);
  }
}

using FillPathImageTest = MenuFixture;

TEST_F(FillPathImageTest, TheTextRowShowsTheFirst64CharactersOfTheCurrentDirectory) {
  const std::string longDir = "C:\\" + std::string(60, 'A') + "BCDE";  // 67 characters
  // The long path goes first, so that the short one also shows that its 58 remaining cells are
  // blanked and keep nothing of the text before.
  for (const std::string& dir : {longDir, std::string("C:\\ART")}) {
    app.Settings.CurrentDir = dir;
    app.Main.FillPathImage();
    std::string shown;
    for (int i = 1; i <= 64; ++i) {
      const int cell = 2 * images::PathImageWidth + 3 + i - 1;  // row 3, column 3 + i
      // A cell is two bytes, the character and then its attribute.
      shown += static_cast<char>(app.Main.PathImage()[cell * 2]);
      EXPECT_EQ(app.Main.PathImage()[cell * 2 + 1], 0x0D);
    }
    std::string expected = dir.substr(0, 64);
    expected.resize(64, ' ');
    EXPECT_EQ(shown, expected);
  }
}

}  // namespace
