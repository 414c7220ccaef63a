#include <array>
#include <string_view>

#include "app/ViewerApp.h"
#include "mainscreen/InputCodes.h"

namespace {
// Item k of a menu is entry k - 1.
constexpr std::array<int16_t, 4> ViewModes = {ViewerSettings::Normal, ViewerSettings::Grayscale,
                                              ViewerSettings::Ascii, ViewerSettings::Negative};
constexpr uint8_t ExtendedColorsItem = 5;
constexpr std::array<uint16_t, 7> Speeds = {0, 2400, 4800, 9600, 14400, 28800, 33600};
constexpr uint8_t AutoScrollItem = 1;
constexpr std::array<int16_t, 3> ScrollDelays = {0, 20, 34};  // items 2 to 4: fast, medium, slow
// The pull-down shows the masks in capitals; the list matches either way,
// and the lower-case form is the one the program starts with.
constexpr std::array<std::string_view, 5> Masks = {"*.*", "*.ans", "*.asc", "*.txt", "*.nfo"};
constexpr uint8_t ScreenSizes = 3;
}  // namespace

void ViewerApp::ApplyMenuChoice(uint8_t menu, uint8_t item) {
  const auto inRange = [item](std::size_t count) { return item >= 1 && item <= count; };
  switch (menu) {
    case MenuViewMode:
      if (inRange(ViewModes.size())) Settings.ViewMode = ViewModes[item - 1];
      else if (item == ExtendedColorsItem) Settings.ExtendedColors = !Settings.ExtendedColors;
      break;
    case MenuScreenSize:
      if (inRange(ScreenSizes)) Settings.ScreenSize = item;
      break;
    case MenuSpeed:
      if (inRange(Speeds.size())) Settings.Speed = Speeds[item - 1];
      break;
    case MenuScroll:
      if (item == AutoScrollItem) Settings.AutoScroll = !Settings.AutoScroll;
      else if (item >= 2 && item <= ScrollDelays.size() + 1)
        Settings.ScrollDelay = ScrollDelays[item - 2];
      break;
    case MenuMask:
      if (inRange(Masks.size())) Settings.FileMask = Masks[item - 1];
      break;
    case MenuPath: EditPath(); break;
    default: break;  // Help, About, Exit and a cancelled menu change nothing here
  }
}
