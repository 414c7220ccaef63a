/*
 * Runs all 256 scan codes through ViewCommandFor and PanCommandFor and compares each answer with a
 * table kept here, so a code that gains or loses a meaning is reported by its number.
 */
#include <gtest/gtest.h>

#include "viewer/ViewCommands.h"

namespace {

using enum ViewCommand;

// Break codes are the make codes with bit 7 set, such as 0x81 for Esc, and must give ViewNone like
// other unlisted codes: letting a key go is no command.
TEST(ViewCommands, OnlyTheMakeCodesOfTenKeysAreCommands) {
  for (int code = 0; code < 256; ++code) {
    ViewCommand expected = ViewNone;
    switch (code) {
      case 0x01: expected = ViewExit; break;  // Esc
      case 0x47: expected = ViewHome; break;
      case 0x48: expected = ViewLineUp; break;  // Up
      case 0x49: expected = ViewPageUp; break;  // PgUp
      case 0x4F: expected = ViewEnd; break;
      case 0x50: expected = ViewLineDown; break;       // Down
      case 0x51: expected = ViewPageDown; break;       // PgDn
      case 0x31: expected = ViewNextPiece; break;      // N
      case 0x19: expected = ViewPreviousPiece; break;  // P
      case 0x3C: expected = ViewInfo; break;           // F2
    }
    EXPECT_EQ(ViewCommandFor(static_cast<uint8_t>(code)), expected) << "scan code " << code;
  }
}

TEST(ViewCommands, LeftAndRightAreThePanCommands) {
  for (int code = 0; code < 256; ++code) {
    const ViewCommand expected = code == 0x4B   ? ViewPanLeft
                                 : code == 0x4D ? ViewPanRight
                                                : ViewNone;
    EXPECT_EQ(PanCommandFor(static_cast<uint8_t>(code)), expected) << "scan code " << code;
  }
}

}  // namespace
