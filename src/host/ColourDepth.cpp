#include "host/ColourDepth.h"

#include <string_view>

#include <curses.h>
#include <term.h>

namespace host {

ColourDepth ColourDepthOf(int colours, bool directColour, const char* colorterm) {
  if (colorterm) {
    const std::string_view value(colorterm);
    if (value == "truecolor" || value == "24bit") return ColourDepth::TrueColour;
  }
  if (directColour) return ColourDepth::TrueColour;
  if (colours >= 256) return ColourDepth::Xterm256;
  if (colours >= 16) return ColourDepth::Sixteen;
  return ColourDepth::Eight;
}

ColourDepth DetectColourDepth(const char* term, const char* colorterm) {
  int error = 0;
  // Reads the entry without touching any terminal (no file descriptor).
  if (!term || setupterm(term, -1, &error) != OK) {
    return ColourDepthOf(256, false, colorterm);
  }
  const int colours = tigetnum(const_cast<char*>("colors"));
  // "RGB" is the standard flag, "Tc" the one tmux and others use; a
  // direct-colour entry also says so with a colour count of 2^24.
  const bool direct = tigetflag(const_cast<char*>("RGB")) > 0 ||
                      tigetflag(const_cast<char*>("Tc")) > 0 || colours >= (1 << 24);
  const ColourDepth depth = ColourDepthOf(colours, direct, colorterm);
  del_curterm(cur_term);
  return depth;
}

}  // namespace host
