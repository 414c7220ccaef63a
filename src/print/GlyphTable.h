#pragma once
#include <array>
#include <cstdint>
#include <cstring>

#include "pc/Utf8.h"

namespace print {

// The screen's glyph of every CP437 byte in UTF-8, laid out for printing
// at speed: each is copied as four bytes, whatever its length, and the
// write position moves by its length, so the printers keep three bytes of
// room beyond what they write.
class GlyphTable {
 public:
  GlyphTable();

  static constexpr std::size_t Slack = 3;
  char* Put(char* at, uint8_t character) const {
    const pc::Utf8Char& glyph = glyphs_[character];
    std::memcpy(at, glyph.Bytes, sizeof glyph.Bytes);
    return at + glyph.Length;
  }

 private:
  std::array<pc::Utf8Char, 256> glyphs_;
};

}  // namespace print
