#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// The glyph a PC shows for a character byte, as UTF-8: control codes as the
// PC draws them, 00h and FFh blank (a space).
std::string_view Cp437Glyph(uint8_t character);

// Text for the person's terminal after the program's screen is gone: line
// breaks, tabs and bells stay control characters, everything else becomes
// its glyph.
std::string Cp437ToUtf8(std::string_view text);

}  // namespace host
