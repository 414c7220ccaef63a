/*
 * Feeds all 256 byte values to both key lookups, so a code that wrongly becomes a command fails
 * just like one that stops working.
 */
#include <gtest/gtest.h>

#include "viewer/ViewCommands.h"

namespace {

TEST(ViewCommands, OnlyTheMakeCodesOfSevenKeysAreCommands) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
  for (int code = 0; code < 256; ++code) {
    uint8_t expected = 0;  // none
    switch (code) {
      case 0x01: expected = 9; break;   // Esc
      case 0x47: expected = 26; break;  // Home
      case 0x48: expected = 21; break;  // Up
      case 0x49: expected = 25; break;  // PgUp
      case 0x4F: expected = 27; break;  // End
      case 0x50: expected = 20; break;  // Down
      case 0x51: expected = 24; break;  // PgDn
    }
    // Comparing numbers also pins the enumerator values: renumbering a command fails here.
    EXPECT_EQ(static_cast<uint8_t>(ViewCommandFor(static_cast<uint8_t>(code))), expected)
        << "scan code " << code;
  }
}

TEST(ViewCommands, LeftAndRightAreThePanCommands) {
  using enum ViewCommand;
  for (int code = 0; code < 256; ++code) {
    const ViewCommand expected = code == 0x4B   ? ViewPanLeft
                                 : code == 0x4D ? ViewPanRight
                                                : ViewNone;
    EXPECT_EQ(PanCommandFor(static_cast<uint8_t>(code)), expected) << "scan code " << code;
  }
}

}  // namespace
