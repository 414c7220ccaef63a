#include "host/Cp437.h"

#include <array>

#include "pc/DosCodePage.h"

namespace host {
namespace {

// What the character generator draws for the control codes 00h to 1Fh.
constexpr std::array<std::string_view, 32> ControlGlyphs = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
};
static_assert(ControlGlyphs.size() == 0x20);

struct GlyphTable {
  std::array<std::string, 256> Utf8;
  GlyphTable() {
    for (int c = 0; c < 256; ++c) {
      const char byte = static_cast<char>(c);
      if (c < 0x20) {
        Utf8[c] = ControlGlyphs[c];
      } else if (c == 0x7F) {
        Utf8[c] = "⌂";
      } else if (c == 0xFF) {
        Utf8[c] = " ";   // the no-break space: blank, and plain for every terminal
      } else {
        Utf8[c] = pc::Cp437ToHostName(std::string_view(&byte, 1));
      }
    }
  }
};

const GlyphTable& Glyphs() {
  static const GlyphTable table;
  return table;
}

}  // namespace

std::string_view Cp437Glyph(uint8_t character) { return Glyphs().Utf8[character]; }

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
