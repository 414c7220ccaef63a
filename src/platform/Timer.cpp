/*
 * Turns an absolute deadline into a relative delay on the current machine's clock.
 */
#include "platform/Timer.h"

#include "pc/Machine.h"

namespace timer {

uint64_t NowMicros() { return pc::Machine::Current().clock().NowMicros(); }

void SleepUntilMicros(uint64_t deadlineMicros) {
  pc::Machine& machine = pc::Machine::Current();
  const uint64_t now = machine.clock().NowMicros();
  // The unsigned difference would wrap for a past deadline.
  if (deadlineMicros > now) machine.Delay(deadlineMicros - now);
}

}  // namespace timer
