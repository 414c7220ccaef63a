#include "print/DefaultColourDepth.h"

#include <string_view>

#include "host/TerminalHost.h"

namespace print {

ColourDepth DefaultColourDepth(bool toTerminal, const char* colorTerm, const char* term) {
  if (!toTerminal || host::WantsTrueColour(colorTerm)) return ColourDepth::TrueColour;
  if (term != nullptr && std::string_view(term).find("256color") != std::string_view::npos)
    return ColourDepth::Xterm256;
  return ColourDepth::Ansi16;
}

}  // namespace print
