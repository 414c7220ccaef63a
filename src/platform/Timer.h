#pragma once
#include <cstdint>

// The PC's clock with microsecond precision, for waits finer than the
// console's whole milliseconds.
namespace timer {

uint64_t NowMicros();
// Lets the screen be shown when a frame is due, then sleeps until the
// deadline; returns at once when the deadline has already passed.
void SleepUntilMicros(uint64_t deadlineMicros);

}  // namespace timer
