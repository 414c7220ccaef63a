#pragma once
#include <cstdint>

#include "ansi/CellsSoFar.h"
#include "platform/ScreenServices.h"

// The first page of a long picture, shown as soon as the cells converted so
// far cover it, before the conversion ends.
class EarlyPage {
 public:
  EarlyPage(ScreenServices& screen, int16_t screenRows)
      : screen_(screen), screenRows_(screenRows) {}

  // Shown the cells each time the conversion reads on: paints the page the
  // first time they cover it. May let SignalReceived through.
  void Offer(const CellsSoFar& cells);
  bool Shown() const { return shown_; }

 private:
  ScreenServices& screen_;
  int16_t screenRows_;
  bool shown_ = false;
};
