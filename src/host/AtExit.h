#pragma once
#include <functional>

namespace host {

// Clean-up to run once when a run on the terminal ends: after a normal end,
// a run-time error, a program exit or a terminating signal (not after a
// crash). The newest runs first, after the terminal has been restored.
void AtExit(std::function<void()> cleanup);

// Runs and forgets what AtExit registered.
void RunAtExit();

}  // namespace host
