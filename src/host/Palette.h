#pragma once
#include <cstdint>
#include <string>

#include "pc/VgaPalette.h"

namespace host {

using pc::Rgb;

// The sixteen colours of the PC's text modes, as its video DAC shows them.
Rgb VgaColour(uint8_t index);

// The colour of xterm's fixed 256-colour palette (16..255: the 6x6x6 cube
// and the grey ramp) nearest to the given one. 0..15 are left out because
// every terminal theme redefines them.
uint8_t NearestXterm256(Rgb colour);

// The PC colour nearest to the given one, for a terminal of only those.
uint8_t NearestVgaColour(Rgb colour);

// NearestXterm256 of a PC colour, from a table made at the first call: the
// screen asks for it at every change of colours.
uint8_t VgaXterm256(uint8_t index);

// The SGR parameters of a PC colour on a terminal of the ANSI colours. With
// their bright forms (SGR 90-97 and 100-107) every colour is exact; with
// only eight, a bright foreground is the bold form and a bright background
// its dark one.
std::string AnsiColour(uint8_t index, bool background, bool brightForms);

}  // namespace host
