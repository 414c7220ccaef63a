/*
 * Fills the table once per code page, so that printing needs no glyph lookup.
 */
#include "print/GlyphTable.h"

#include "host/CellGlyph.h"

namespace print {

GlyphTable::GlyphTable(pc::CodePage page) {
  for (std::size_t character = 0; character < glyphs_.size(); ++character) {
    const auto byte = static_cast<uint8_t>(character);
    const std::string_view glyph = host::CellGlyph(page, byte);
    // The glyph has to fit in Bytes; its length is not checked here.
    std::memcpy(glyphs_[character].Bytes, glyph.data(), glyph.size());
    glyphs_[character].Length = static_cast<uint8_t>(glyph.size());
    blank_[character] = host::ShowsNothing(page, byte);
  }
}

}  // namespace print
