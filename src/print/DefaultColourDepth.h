#pragma once

#include "cli/OutputChoices.h"

namespace print {

// The colours --print uses when none are chosen: the exact palette for a
// file or a pipe (the reader decides later), and for a terminal what it says
// it can show: 24-bit by COLORTERM, 256 by a TERM of that kind, else the 16
// every colour terminal has.
cli::ColourDepth DefaultColourDepth(bool toTerminal, const char* colorTerm, const char* term);

}  // namespace print
