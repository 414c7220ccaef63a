#include "pc/DosCodePage.h"

#include <array>

#include "pc/Cp437Glyphs.h"
#include "pc/Utf8.h"

namespace pc {
namespace {

// Lower-case letters of the upper half and their capitals in the code page;
// the other accented letters have no capital there and stay as they are.
constexpr std::array<std::pair<uint8_t, uint8_t>, 8> CapitalOf = {{
    {0x81, 0x9A},
    {0x82, 0x90},
    {0x84, 0x8E},
    {0x86, 0x8F},
    {0x87, 0x80},
    {0x91, 0x92},
    {0x94, 0x99},
    {0xA4, 0xA5},
}};
static_assert(CapitalOf.size() == 8);

constexpr char Unspellable = '\0';

}  // namespace

int Cp437FromUnicode(char32_t codePoint) {
  if (codePoint >= 0x20 && codePoint < 0x7F) return static_cast<int>(codePoint);
  for (std::size_t byte = 0x80; byte < Cp437Glyphs.size(); ++byte) {
    if (Cp437Glyphs[byte] == codePoint) return static_cast<int>(byte);
  }
  return -1;
}

std::string HostNameToCp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const int32_t c = DecodeUtf8(utf8, i);
    const int byte = c < 0 ? -1 : Cp437FromUnicode(static_cast<char32_t>(c));
    out += byte < 0 ? Unspellable : static_cast<char>(byte);
  }
  return out;
}

std::string Cp437ToHostName(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (const char ch : cp437) {
    // ASCII stays ASCII: a DOS name holds no control codes to draw.
    const auto byte = static_cast<uint8_t>(ch);
    out += EncodeUtf8(byte < 0x80 ? byte : Cp437Glyphs[byte]).View();
  }
  return out;
}

char DosUpperCase(char c) {
  const auto byte = static_cast<uint8_t>(c);
  if (byte >= 'a' && byte <= 'z') return static_cast<char>(byte - 'a' + 'A');
  if (byte < 0x80) return c;  // the other capitals are all in the upper half
  for (const auto& [lower, upper] : CapitalOf) {
    if (byte == lower) return static_cast<char>(upper);
  }
  return c;
}

std::string DosUpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = DosUpperCase(c);
  return out;
}

}  // namespace pc
