#pragma once
#include <string>
#include <unordered_map>
#include <variant>

#include "pixels/BitmapFont.h"

namespace pixels {

// The code page 437 VGA font that the console fonts of Debian's
// console-data package hold; gzip-compressed as they are installed.
inline constexpr const char* DefaultFontPath = "/usr/share/consolefonts/default8x16.psf.gz";
inline constexpr const char* DefaultFontPackage = "console-data";

// The font of a PSF file, plain or gzip-compressed, or why it is none.
std::variant<BitmapFont, std::string> LoadFontFile(const std::string& path);

// A font with the characters its Unicode table says each glyph draws.
struct UnicodeFont {
  BitmapFont Font;
  std::unordered_map<char32_t, int> GlyphOf;  // empty without a table
};
std::variant<UnicodeFont, std::string> LoadUnicodeFontFile(const std::string& path);

}  // namespace pixels
