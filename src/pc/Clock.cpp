#include <cerrno>
#include <ctime>

#include "pc/Clock.h"

namespace pc {

namespace {

int64_t MonotonicNanos() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

}  // namespace

RealClock::RealClock() : originNanos_(MonotonicNanos()) {}

uint64_t RealClock::NowMicros() const {
  return static_cast<uint64_t>((MonotonicNanos() - originNanos_) / 1000);
}

void RealClock::SleepUntil(uint64_t deadlineMicros) {
  if (deadlineMicros <= NowMicros()) return;
  // About thirty years: far enough for "never", small enough for nanoseconds.
  constexpr uint64_t Farthest = 1000000000000000ull;
  if (deadlineMicros > Farthest) deadlineMicros = Farthest;
  const int64_t target = originNanos_ + static_cast<int64_t>(deadlineMicros) * 1000;
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(target / 1000000000);
  ts.tv_nsec = static_cast<long>(target % 1000000000);
  // An absolute deadline survives signals: just sleep again.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {}
}

void RealClock::SkipTo(uint64_t deadlineMicros) {
  const uint64_t now = NowMicros();
  // The PC was switched on that much earlier.
  if (deadlineMicros > now) originNanos_ -= static_cast<int64_t>(deadlineMicros - now) * 1000;
}

}  // namespace pc
