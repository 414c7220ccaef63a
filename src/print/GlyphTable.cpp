/*
 * Looks up every glyph once at construction, so that printing a cell needs only a table read and a
 * copy.
 */
#include "print/GlyphTable.h"

#include "host/Cp437.h"

namespace print {

GlyphTable::GlyphTable() {
  for (std::size_t character = 0; character < glyphs_.size(); ++character) {
    const std::string_view glyph = host::Cp437Glyph(static_cast<uint8_t>(character));
    std::memcpy(glyphs_[character].Bytes, glyph.data(), glyph.size());
    glyphs_[character].Length = static_cast<uint8_t>(glyph.size());
  }
}

}  // namespace print
