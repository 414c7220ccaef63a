#pragma once
#include "platform/Bios.h"
#include "platform/Crt.h"
#include "platform/ViewerSettings.h"
#include "viewer/ViewCommands.h"

// The keyboard as the view reads it: straight from the keyboard controller,
// so that a held key is seen on every poll. Every read may let
// SignalReceived through: the terminal's signals arrive with its input.
class ViewKeyboard {
 public:
  ViewKeyboard(bios::Services& bios, crt::Console& console, const ViewerSettings& settings)
      : bios_(bios), console_(console), settings_(settings) {}

  // The command of the key down now, after the settings' scroll delay. Left
  // and Right are commands only where the page pans.
  ViewCommand ReadCommand(bool pagePans);
  // Reads until no key of the view is down, so that none reaches the main
  // screen as a fresh key.
  void WaitForKeysUp(bool pagePans);
  // Whether the byte the keyboard controller holds now is Esc going down;
  // it looks without taking the byte.
  bool EscDown();

 private:
  bios::Services& bios_;
  crt::Console& console_;
  const ViewerSettings& settings_;
};
