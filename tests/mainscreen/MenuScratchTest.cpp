/*
 * Queues one Enter and prints to stderr the clock and key state for up to six polls, stopping once
 * it is read.
 */
#include "MenuFixture.h"
#include <cstdio>
#include "platform/Crt.h"
namespace {
using Scratch = MenuFixture;
TEST_F(Scratch, One) {
  Key(pc::KeyEnter);
  for (int i = 0; i < 6; ++i) {
    app.PollMouse();
    bool k = crt::KeyPressed();
    fprintf(stderr, "t=%llu key=%d\n", (unsigned long long)pc.Clock.NowMicros(), k);
    if (k) { fprintf(stderr, "read %d\n", crt::ReadKey()); break; }
    app.PollMouse();
  }
}
}
