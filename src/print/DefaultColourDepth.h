#pragma once

#include "cli/OutputChoices.h"

namespace print {

// The colours --print uses when none are chosen: the exact palette for a
// file or a pipe (the reader decides later), and for a terminal what it says
// it can show, as the full-screen program reads it (COLORTERM, then
// terminfo). A terminal of eight colours gets the sixteen: its bright forms
// are the SGR 90s, which such terminals mostly show, rather than nothing.
cli::ColourDepth DefaultColourDepth(bool toTerminal, const char* colorTerm, const char* term);

}  // namespace print
