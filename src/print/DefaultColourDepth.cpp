/*
 * Maps the depth detected for a terminal onto the depths printing offers, with no detection for
 * other output.
 */
#include "print/DefaultColourDepth.h"

#include "host/ColourDepth.h"

namespace print {

cli::ColourDepth DefaultColourDepth(bool toTerminal, const char* colorTerm, const char* term) {
  if (!toTerminal) return cli::ColourDepth::TrueColour;
  // The detector takes term first, the reverse of this function's order.
  switch (host::DetectColourDepth(term, colorTerm)) {
    case host::ColourDepth::TrueColour: return cli::ColourDepth::TrueColour;
    case host::ColourDepth::Xterm256: return cli::ColourDepth::Xterm256;
    case host::ColourDepth::Sixteen:
    case host::ColourDepth::Eight: break;
  }
  return cli::ColourDepth::Ansi16;
}

}  // namespace print
