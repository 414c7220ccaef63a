#include "pixels/PsfUnicodeTable.h"

#include "pixels/BitmapFont.h"

namespace pixels {
namespace {

// Either flag says a table follows: the second, that it has sequences too.
constexpr uint8_t Psf1HasTable = 0x06;
constexpr uint32_t Psf2HasTable = 0x01;
// PSF1 writes each character in two bytes: this ends a glyph's list, and
// this starts its sequences, which name no single character.
constexpr char32_t Psf1End = 0xFFFF, Psf1Sequence = 0xFFFE;
// PSF2 writes them in UTF-8, where these bytes cannot occur.
constexpr uint8_t Psf2End = 0xFF, Psf2Sequence = 0xFE;

uint32_t Le32(std::span<const uint8_t> bytes, std::size_t at) {
  return bytes[at] | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
         uint32_t{bytes[at + 3]} << 24;
}

void ReadPsf1(std::span<const uint8_t> table, int glyphs, std::unordered_map<char32_t, int>& map) {
  std::size_t at = 0;
  for (int glyph = 0; glyph < glyphs && at + 1 < table.size(); ++glyph) {
    bool inSequence = false;
    for (; at + 1 < table.size(); at += 2) {
      const char32_t unit = table[at] | char32_t{table[at + 1]} << 8;
      if (unit == Psf1End) break;
      if (unit == Psf1Sequence) inSequence = true;
      if (!inSequence) map.try_emplace(unit, glyph);
    }
    at += 2;
  }
}

// One UTF-8 character from `at`, moving past it; 0 for a broken one.
char32_t Utf8At(std::span<const uint8_t> table, std::size_t& at) {
  const uint8_t lead = table[at++];
  const int more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (more < 0) return 0;
  char32_t character = more == 0 ? lead : lead & (0x3F >> more);
  for (int i = 0; i < more; ++i) {
    if (at >= table.size() || (table[at] & 0xC0) != 0x80) return 0;
    character = character << 6 | (table[at++] & 0x3F);
  }
  return character;
}

void ReadPsf2(std::span<const uint8_t> table, int glyphs, std::unordered_map<char32_t, int>& map) {
  std::size_t at = 0;
  for (int glyph = 0; glyph < glyphs && at < table.size(); ++glyph) {
    bool inSequence = false;
    while (at < table.size() && table[at] != Psf2End) {
      if (table[at] == Psf2Sequence) {
        inSequence = true, ++at;
        continue;
      }
      const char32_t character = Utf8At(table, at);
      if (!inSequence && character != 0) map.try_emplace(character, glyph);
    }
    ++at;
  }
}

}  // namespace

std::unordered_map<char32_t, int> ParsePsfUnicodeTable(std::span<const uint8_t> bytes) {
  std::unordered_map<char32_t, int> map;
  const std::optional<BitmapFont> font = ParsePsf(bytes);
  if (!font) return map;
  const auto glyphBytes = static_cast<std::size_t>(font->GlyphCount()) *
                          static_cast<std::size_t>(font->Height()) *
                          static_cast<std::size_t>((font->Width() + 7) / 8);
  if (bytes[0] == 0x36) {
    if ((bytes[2] & Psf1HasTable) != 0)
      ReadPsf1(bytes.subspan(std::min(bytes.size(), 4 + glyphBytes)), font->GlyphCount(), map);
  } else if ((Le32(bytes, 12) & Psf2HasTable) != 0) {
    const std::size_t start = std::min<std::size_t>(bytes.size(), Le32(bytes, 8) + glyphBytes);
    ReadPsf2(bytes.subspan(start), font->GlyphCount(), map);
  }
  return map;
}

}  // namespace pixels
