#pragma once
#include "pc/Host.h"

namespace host {

// Keys the terminal host acts on itself rather than hand to the PC, as a
// terminal's line discipline would for any other program: Ctrl-C and
// Ctrl-Break end the run, Ctrl-Z suspends it.
enum class JobKey { None, Interrupt, Suspend };

JobKey JobKeyOf(const pc::InputEvent& event);

}  // namespace host
