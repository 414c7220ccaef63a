#pragma once
#include <functional>
#include <string_view>

#include "host/GraphicsProtocol.h"

namespace pc {
class Machine;
}

namespace host {

// Runs the program on a virtual PC whose screen and keyboard are this
// process's terminal, handing it that machine, and returns the process's exit
// code: what the program gives after a normal end, N after run-time error N
// (reported as "Runtime error N: cause"), 1 when there is no terminal, 2 when
// it cannot place the cursor or there is no folder for the private file (the
// terminal untouched then), 128 + N after signal N. The terminal is restored
// on every way out. Ctrl-C or Ctrl-Break ends the run at once with 130,
// leaving the farewell text (CP437) on the console as the program's own end
// would. The screen is shown as pixels where graphics asks for it and the
// terminal can.
int RunOnTerminal(const std::function<int(pc::Machine&)>& program, std::string_view farewell,
                  GraphicsRequest graphics = GraphicsRequest::Off);

}  // namespace host
