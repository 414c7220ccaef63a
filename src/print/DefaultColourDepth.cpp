#include "print/DefaultColourDepth.h"

#include <string_view>

#include "host/TerminalHost.h"

namespace print {

cli::ColourDepth DefaultColourDepth(bool toTerminal, const char* colorTerm, const char* term) {
  if (!toTerminal || host::WantsTrueColour(colorTerm)) return cli::ColourDepth::TrueColour;
  if (term != nullptr && std::string_view(term).find("256color") != std::string_view::npos)
    return cli::ColourDepth::Xterm256;
  return cli::ColourDepth::Ansi16;
}

}  // namespace print
