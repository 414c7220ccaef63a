#pragma once
#include "host/ScriptedHost.h"
#include "pc/Clock.h"
#include "pc/Machine.h"
#include "platform/Platform.h"

// A virtual PC on a manual clock with a scripted keyboard, mouse and screen,
// and the program's side of it; it is the current machine while it lives.
struct TestPc {
  pc::ManualClock Clock;
  host::ScriptedHost Host{Clock};
  pc::Machine Machine{Host, Clock};
  Platform Services{Machine};
  // The services most tests reach for.
  dos::Runtime& Dos = Services.Dos();
  crt::Console& Console = Services.Console();
  bios::Services& Bios = Services.Bios();
};
