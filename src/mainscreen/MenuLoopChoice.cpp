#include <array>
#include <string_view>

#include "mainscreen/InputCodes.h"
#include "mainscreen/MainScreen.h"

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

void MainScreen::ApplyMenuChoice(uint8_t menu, uint8_t item) {
  const auto inRange = [item](std::size_t count) { return item >= 1 && item <= count; };
  switch (MenuOfNumber(menu)) {
    case InputCode::MenuViewMode:
      if (inRange(ViewModes.size())) settings_.ViewMode = ViewModes[item - 1];
      else if (item == ExtendedColorsItem) settings_.ExtendedColors = !settings_.ExtendedColors;
      break;
    case InputCode::MenuScreenSize:
      if (inRange(ScreenSizes)) settings_.ScreenSize = item;
      break;
    case InputCode::MenuSpeed:
      if (inRange(Speeds.size())) settings_.Speed = Speeds[item - 1];
      break;
    case InputCode::MenuScroll:
      if (item == AutoScrollItem) settings_.AutoScroll = !settings_.AutoScroll;
      else if (item >= 2 && item <= ScrollDelays.size() + 1)
        settings_.ScrollDelay = ScrollDelays[item - 2];
      break;
    case InputCode::MenuMask:
      if (inRange(Masks.size())) settings_.FileMask = Masks[item - 1];
      break;
    case InputCode::MenuPath: EditPath(); break;
    default: break;  // Help, About, Exit and a cancelled menu change nothing here
  }
}
