#pragma once
#include <sys/stat.h>
#include <algorithm>
#include <cstdint>
#include <ctime>

// The time stamps of host files and folders, and what they prove. File
// systems stamp changes with a clock of limited resolution: a change within
// the same tick as the one before leaves the stamps as they were. Stamps
// already older than any tick when something was read cannot stay the same
// through a later change.
namespace pc {

inline int64_t Nanos(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

inline int64_t NanosNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return Nanos(now);
}

// True when the stamps of `st` were older than any tick at `nanos`. Stamps
// in whole seconds may come from the coarsest clock, a FAT disk's 2 s; stamps
// with a fraction of a second come from the kernel's clock, which moves on
// at least every 10 ms, or a finer one (an exFAT disk's 10 ms), so that a
// folder changed a moment before it is read is not read again at every
// step of every walk.
inline bool StampsSettled(const struct stat& st, int64_t nanos) {
  constexpr int64_t CoarseTick = 2'000'000'000;
  constexpr int64_t FineTick = 50'000'000;  // five of the slowest kernel clock's ticks
  const bool fine = st.st_mtim.tv_nsec != 0 && st.st_ctim.tv_nsec != 0;
  return nanos - std::max(Nanos(st.st_mtim), Nanos(st.st_ctim)) > (fine ? FineTick : CoarseTick);
}

}  // namespace pc
