/*
 * Turns CP437 bytes into UTF-8 through the shared glyph table of CellGlyph.
 */
#include "host/Cp437.h"

#include "host/CellGlyph.h"

namespace host {

std::string_view Cp437Glyph(uint8_t character) { return CellGlyph(pc::CodePage::Cp437, character); }

std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
  // Only a lower bound, since a glyph may take several bytes.
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\r' || c == '\n' || c == '\t' || c == '\a') {
      out += c;
    } else {
      out += Cp437Glyph(static_cast<uint8_t>(c));
    }
  }
  return out;
}

}  // namespace host
