#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pc/Cp437Glyphs.h"
#include "pc/Utf8.h"

// Code page 437 read back from its glyphs, so that images can be written in
// source with the glyphs a person sees on the screen.
namespace images {

// The glyph at text[at] (UTF-8); at moves past it.
consteval char32_t ReadGlyph(std::string_view text, std::size_t& at) {
  const int32_t glyph = pc::DecodeUtf8(text, at);
  if (glyph < 0) throw "a glyph row that is not UTF-8";
  return static_cast<char32_t>(glyph);
}

// The byte whose glyph is the given character. 00h is left out: it looks
// like a space, and a space is 20h.
consteval uint8_t Cp437Byte(char32_t glyph) {
  if (glyph >= 0x20 && glyph < 0x7F) return static_cast<uint8_t>(glyph);
  for (std::size_t byte = 0x01; byte < pc::Cp437Glyphs.size(); ++byte)
    if (pc::Cp437Glyphs[byte] == glyph) return static_cast<uint8_t>(byte);
  throw "a glyph that code page 437 does not have";
}

}  // namespace images
