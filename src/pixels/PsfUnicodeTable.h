#pragma once
#include <cstdint>
#include <span>
#include <unordered_map>

namespace pixels {

// The Unicode table that may follow a PSF1 or PSF2 font's glyphs: for each
// character it names, the first glyph that draws it. Empty when the font
// has none, or the bytes are not a font; a damaged table ends where it
// stops making sense.
std::unordered_map<char32_t, int> ParsePsfUnicodeTable(std::span<const uint8_t> bytes);

}  // namespace pixels
