#pragma once
#include "pc/Registers.h"
#include "pc/VideoBios.h"

namespace pc {

// INT 21h function 66h, the global code page. AL 01h reports it (BX the
// active one, DX the system's 437); AL 02h switches to code page BX, which
// DOS's display driver loads into the adapter, or fails with error 02h (not
// prepared) and the carry set for one it has no font of. Returns whether
// the screen may look different.
bool SwitchCodePage(VideoBios& video, Registers& regs);

}  // namespace pc
