/*
 * Puts a text in quotes for a message, with control bytes as two hex digits: a newline becomes
 * \x0A.
 */
#include "cli/Quoted.h"

namespace cli {

std::string Quoted(std::string_view text) {
  constexpr char Hex[] = "0123456789ABCDEF";
  std::string quoted = "'";
  for (const char c : text) {
    // Without the cast, bytes from 80h up would be negative in a signed char and count as control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      quoted += "\\x";
      quoted += Hex[byte >> 4];
      quoted += Hex[byte & 0x0F];
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace cli
