#include "host/ScreenFont.h"

#include "pixels/FontFile.h"

namespace host {

// The VGA's 8x16 glyphs at every height for now: a taller screen makes a
// taller picture.
std::string ScreenFontPath(int /*rows*/) { return pixels::DefaultFontPath; }

}  // namespace host
