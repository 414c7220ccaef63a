#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// UTF-8, the host's encoding of names and glyphs, usable at compile time
// (for the images written in source and the screen's glyph table) as at
// run time.
namespace pc {

// The code point of the UTF-8 sequence at text[at], and at moved past it;
// -1, with at moved by one byte, for a byte that starts no well-formed
// sequence (cut off, overlong, a surrogate, beyond U+10FFFF).
constexpr int32_t DecodeUtf8(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(at);
  std::size_t length = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07;
  } else {
    ++at;
    return -1;
  }
  if (at + length > text.size()) {
    ++at;
    return -1;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) {
      ++at;
      return -1;
    }
    code = (code << 6) | (byte(at + k) & 0x3F);
  }
  constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++at;
    return -1;
  }
  at += length;
  return static_cast<int32_t>(code);
}

// The UTF-8 bytes of one code point.
struct Utf8Char {
  char Bytes[4] = {};
  uint8_t Length = 0;
  constexpr std::string_view View() const { return {Bytes, Length}; }
};

constexpr Utf8Char EncodeUtf8(char32_t code) {
  Utf8Char out;
  const auto put = [&out](uint32_t value) { out.Bytes[out.Length++] = static_cast<char>(value); };
  if (code < 0x80) {
    put(code);
  } else if (code < 0x800) {
    put(0xC0 | (code >> 6));
    put(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    put(0xE0 | (code >> 12));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  } else {
    put(0xF0 | (code >> 18));
    put(0x80 | ((code >> 12) & 0x3F));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  }
  return out;
}

}  // namespace pc
