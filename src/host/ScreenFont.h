#pragma once
#include <string>

namespace host {

// The PSF file the PC's screen is drawn with when it has this many rows.
std::string ScreenFontPath(int rows);

}  // namespace host
