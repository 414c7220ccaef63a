#pragma once
#include <array>
#include <cstdint>
#include <cstring>

#include "pc/CodePage.h"
#include "pc/Utf8.h"

namespace print {

// The screen's glyph of every byte in a code page, in UTF-8, laid out for
// printing at speed: each is copied as four bytes, whatever its length, and
// the write position moves by its length, so the printers keep three bytes
// of room beyond what they write.
class GlyphTable {
 public:
  explicit GlyphTable(pc::CodePage page = pc::CodePage::Cp437);

  static constexpr std::size_t Slack = 3;
  char* Put(char* at, uint8_t character) const {
    const pc::Utf8Char& glyph = glyphs_[character];
    std::memcpy(at, glyph.Bytes, sizeof glyph.Bytes);
    return at + glyph.Length;
  }
  // Whether the byte shows nothing but its background.
  bool Blank(uint8_t character) const { return blank_[character]; }

 private:
  std::array<pc::Utf8Char, 256> glyphs_;
  std::array<bool, 256> blank_;
};

}  // namespace print
