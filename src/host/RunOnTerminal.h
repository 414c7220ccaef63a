#pragma once

namespace host {

// Runs the program on a virtual PC whose screen and keyboard are this
// process's terminal, and returns the process's exit code: 0 after a normal
// end, N after run-time error N (reported as "Runtime error N: cause"), 1 when
// there is no terminal, 2 when there is no folder for the private file. The
// terminal is restored on every way out.
int RunOnTerminal(void (*program)());

}  // namespace host
