#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// Code page 437 as the PC draws it, so that images can be written in source
// with the glyphs a person sees on the screen.
namespace images {

// The glyphs of the bytes 01h to FFh, in byte order (01h to 1Fh and 7Fh are
// the pictures the PC shows for control codes; FFh is a no-break space).
inline constexpr std::string_view Cp437Glyphs =
    "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    " !\"#$%&'()*+,-./0123456789:;<=>?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    "áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// Decodes the UTF-8 sequence at text[at]; at moves past it.
consteval char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (at + length > text.size()) throw "a glyph is cut off at the end of its row";
  char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(at + i) & 0x3F);
  at += length;
  return code;
}

consteval std::size_t GlyphCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) DecodeUtf8(text, at);
  return count;
}
static_assert(GlyphCount(Cp437Glyphs) == 255);

// The byte whose glyph is the given character.
consteval uint8_t Cp437Byte(char32_t glyph) {
  if (glyph >= 0x20 && glyph < 0x7F) return static_cast<uint8_t>(glyph);
  std::size_t at = 0;
  for (unsigned byte = 1; byte <= 0xFF; ++byte)
    if (DecodeUtf8(Cp437Glyphs, at) == glyph) return static_cast<uint8_t>(byte);
  throw "a glyph that code page 437 does not have";
}

}  // namespace images
