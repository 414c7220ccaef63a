#pragma once
#include <cstdint>

#include "platform/Crt.h"

// Paces cells at the rate a modem line of a given speed delivers them: eight
// bits per cell. Every deadline is computed from the start of the paint, so
// the fractions of a millisecond add up exactly (a 2000-cell page takes
// 2000 x 8 / speed seconds) and a late wake-up is made good on the next cell
// instead of piling up. Both waits may let SignalReceived through: the
// terminal's signals arrive while the machine sleeps.
class ModemPacer {
 public:
  explicit ModemPacer(crt::Console& console) : console_(console) {}

  // Starts a paint now; speed 0 turns the pacing off.
  void Start(uint16_t bitsPerSecond);
  // Waits until the next cell is due.
  void WaitBeforeCell();

 private:
  crt::Console& console_;
  uint64_t startMicros_ = 0;
  uint64_t cellsPaced_ = 0;
  uint16_t bitsPerSecond_ = 0;
};
