/*
 * Turns a count of cells into absolute wake-up times on the console's clock.
 */
#include "viewer/ModemPacer.h"

namespace {
constexpr uint64_t MicrosPerSecond = 1'000'000;
constexpr uint64_t BitsPerCell = 8;
}  // namespace

void ModemPacer::Start(uint16_t bitsPerSecond) {
  bitsPerSecond_ = bitsPerSecond;
  cellsPaced_ = 0;
  startMicros_ = console_.NowMicros();
}

void ModemPacer::WaitBeforeCell() {
  if (bitsPerSecond_ == 0) return;
  ++cellsPaced_;
  // At 2400, cells 1 and 3 fall due 3333 and 10000 microseconds after the start.
  console_.SleepUntilMicros(startMicros_ +
                            cellsPaced_ * BitsPerCell * MicrosPerSecond / bitsPerSecond_);
}
