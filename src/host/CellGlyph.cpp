#include "host/CellGlyph.h"

#include <array>

#include "pc/Utf8.h"

namespace host {
namespace {

char32_t OneColumnForm(char32_t character) {
  // The marks fathatan to sukun have spacing forms, U+FE70 on, every other
  // one of them.
  if (character >= U'\u064B' && character <= U'\u0652')
    return U'\uFE70' + 2 * (character - U'\u064B');
  switch (character) {
    case U'\u00A0': return U' ';  // blank, and plain for every terminal
    case U'\u00AD': return U'-';
    default: return character;
  }
}

using GlyphsOfPage = std::array<pc::Utf8Char, 256>;

const std::array<GlyphsOfPage, pc::CodePageCount>& Glyphs() {
  static const std::array<GlyphsOfPage, pc::CodePageCount> glyphs = [] {
    std::array<GlyphsOfPage, pc::CodePageCount> pages{};
    for (int page = 0; page < pc::CodePageCount; ++page) {
      const std::u32string_view characters =
          pc::CodePageCharacters(static_cast<pc::CodePage>(page));
      for (std::size_t c = 0; c < characters.size(); ++c)
        pages[static_cast<std::size_t>(page)][c] = pc::EncodeUtf8(OneColumnForm(characters[c]));
    }
    return pages;
  }();
  return glyphs;
}

}  // namespace

std::string_view CellGlyph(pc::CodePage page, uint8_t character) {
  return Glyphs()[static_cast<std::size_t>(page)][character].View();
}

}  // namespace host
