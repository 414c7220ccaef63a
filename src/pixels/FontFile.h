#pragma once
#include <string>
#include <variant>

#include "pixels/BitmapFont.h"

namespace pixels {

// The code page 437 VGA font that the console fonts of Debian's
// console-data package hold; gzip-compressed as they are installed.
inline constexpr const char* DefaultFontPath = "/usr/share/consolefonts/default8x16.psf.gz";
inline constexpr const char* DefaultFontPackage = "console-data";

// The font of a PSF file, plain or gzip-compressed, or why it is none.
std::variant<BitmapFont, std::string> LoadFontFile(const std::string& path);

}  // namespace pixels
