#pragma once
#include <cstdint>

#include "platform/PString.h"

// What the menus let the user change, as one value: the main screen writes
// it, the view and the interpreters read it. The start values are the ones
// the program starts with, except the mask and the directory, which the
// application sets.
struct ViewerSettings {
  // ViewMode values; any other value composes as Normal.
  enum : int16_t { Normal = 0, Ascii = 2, Negative = 3, Grayscale = 4 };

  int16_t ViewMode = Normal;
  bool ExtendedColors = false;
  int16_t ScreenSize = 1;  // 1: 25 rows, 2: 28 rows, 3: 50 rows
  uint16_t Speed = 0;      // bits per second of the emulated line; 0 paints at once
  bool AutoScroll = false;
  int16_t ScrollDelay = 0;  // milliseconds the view waits at every key poll
  PString<20> FileMask;
  PString<67> CurrentDir;
  // The first page of ANSI art shown as soon as it is converted, before the
  // rest of the piece is: chosen at start only, no menu changes it.
  bool EarlyPage = false;

  // Whether ANSI art shows attribute bit 7 as a bright background rather
  // than blinking: by choice, or because the negative and grey modes keep
  // their colours there.
  bool BrightBackgrounds() const {
    return ExtendedColors || ViewMode == Negative || ViewMode == Grayscale;
  }
};
