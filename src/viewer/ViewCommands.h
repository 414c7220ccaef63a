#pragma once
#include <cstdint>

// The commands of the view screen. They are the input codes the main
// screen's key mapping gives the same keys, and the Exit menu's code for Esc.
enum class ViewCommand : uint8_t {
  ViewNone = 0,
  ViewExit = 9,
  ViewLineDown = 20,
  ViewLineUp = 21,
  ViewPanLeft = 22,
  ViewPanRight = 23,
  ViewPageDown = 24,
  ViewPageUp = 25,
  ViewHome = 26,
  ViewEnd = 27,
  ViewInfo = 30,  // the information window on the piece
  // Beyond the main screen's codes: the pieces beside the one shown.
  ViewNextPiece = 40,
  ViewPreviousPiece = 41,
};

// The command for a byte read from the keyboard controller. Only make codes
// match: a break code, or the E0h prefix of a grey key, is ViewNone.
ViewCommand ViewCommandFor(uint8_t scanCode);

// The command for a byte of the arrow keys that move a wide picture
// sideways, Left and Right; ViewNone for any other.
ViewCommand PanCommandFor(uint8_t scanCode);
