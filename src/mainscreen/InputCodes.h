#pragma once
#include <cstdint>

// What the user did on the main screen or in a menu: a menu by its number,
// a key, or a mouse spot. The menus are numbered as their titles stand on
// the menu bar, from 1.
enum class InputCode : uint8_t {
  None = 0,
  MenuViewMode = 1,
  MenuScreenSize = 2,
  MenuSpeed = 3,
  MenuScroll = 4,
  MenuMask = 5,
  MenuPath = 6,
  MenuHelp = 7,
  MenuAbout = 8,
  MenuExit = 9,
  Down = 20,
  Up = 21,
  Left = 22,
  Right = 23,
  PageDown = 24,
  PageUp = 25,
  Home = 26,
  End = 27,
  Escape = 28,
  Enter = 29,
  Info = 30,  // F2: the information window on the current entry
  // The keys that arrange the list where it stands.
  NextOrder = 40,
  ReverseOrder = 41,
  SearchField = 42,
  TypeAhead = 43,  // a letter or digit, which MainScreen keeps
};

// What a press of the mouse names: the spot under it, and whether the right
// button alone pressed it rather than the left.
struct MouseInput {
  InputCode Code = InputCode::None;
  bool RightButton = false;
  bool operator==(const MouseInput&) const = default;
};

constexpr bool IsMenu(InputCode code) {
  return code >= InputCode::MenuViewMode && code <= InputCode::MenuExit;
}
// The menu's number, which indexes the tables of menu spots and pull-downs.
constexpr uint8_t MenuNumber(InputCode menu) { return static_cast<uint8_t>(menu); }
constexpr InputCode MenuOfNumber(uint8_t number) { return static_cast<InputCode>(number); }
