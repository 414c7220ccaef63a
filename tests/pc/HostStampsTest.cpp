#include <gtest/gtest.h>

#include "pc/HostStamps.h"

namespace {

constexpr int64_t Second = 1'000'000'000;
constexpr int64_t Millisecond = 1'000'000;

// Whole-second stamps may hide a change for a FAT disk's 2 s; stamps with a
// fraction of a second for a few of the kernel clock's ticks only.
TEST(HostStamps, SettleAfterTheTickOfTheirClock) {
  struct Case {
    int64_t StampNanos;
    int64_t ReadAfterNanos;
    bool Settled;
  };
  const Case cases[] = {
      {1000 * Second, 1 * Second, false},
      {1000 * Second, 3 * Second, true},
      {1000 * Second + 123, 10 * Millisecond, false},
      {1000 * Second + 123, 100 * Millisecond, true},
  };
  for (const Case& c : cases) {
    struct stat st {};
    st.st_mtim = {static_cast<time_t>(c.StampNanos / Second),
                  static_cast<long>(c.StampNanos % Second)};
    st.st_ctim = st.st_mtim;
    EXPECT_EQ(pc::StampsSettled(st, c.StampNanos + c.ReadAfterNanos), c.Settled)
        << c.StampNanos << " read " << c.ReadAfterNanos << " ns later";
  }
}

}  // namespace
