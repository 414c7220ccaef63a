#pragma once
#include "host/ScriptedHost.h"
#include "pc/Clock.h"
#include "pc/Machine.h"

// A virtual PC on a manual clock with a scripted keyboard, mouse and screen;
// it is the current machine while it lives.
struct TestPc {
  pc::ManualClock Clock;
  host::ScriptedHost Host{Clock};
  pc::Machine Machine{Host, Clock};
};
