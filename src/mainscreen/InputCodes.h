#pragma once
#include <cstdint>

// The byte that names what the user did on the main screen or in a menu:
// a menu number, a key, or a mouse spot. The right button alone gives the
// left button's code at that place plus InputRightButton.
enum : uint8_t {
  InputNone = 0,
  MenuViewMode = 1,
  MenuScreenSize = 2,
  MenuSpeed = 3,
  MenuScroll = 4,
  MenuMask = 5,
  MenuPath = 6,
  MenuHelp = 7,
  MenuAbout = 8,
  MenuExit = 9,
  InputDown = 20,
  InputUp = 21,
  InputLeft = 22,
  InputRight = 23,
  InputPageDown = 24,
  InputPageUp = 25,
  InputHome = 26,
  InputEnd = 27,
  InputEscape = 28,
  InputEnter = 29,
  InputRightButton = 128
};
