#include "host/Cp437.h"

#include <array>

#include "pc/Cp437Glyphs.h"
#include "pc/Utf8.h"

namespace host {
namespace {

// Each glyph in UTF-8, made with the program rather than at run time.
constexpr std::array<pc::Utf8Char, 256> Glyphs = [] {
  std::array<pc::Utf8Char, 256> glyphs{};
  for (std::size_t c = 0; c < glyphs.size(); ++c) glyphs[c] = pc::EncodeUtf8(pc::Cp437Glyphs[c]);
  glyphs[0xFF] = pc::EncodeUtf8(U' ');  // the no-break space: blank, and plain for every terminal
  return glyphs;
}();

}  // namespace

std::string_view Cp437Glyph(uint8_t character) { return Glyphs[character].View(); }

std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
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
