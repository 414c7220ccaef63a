/*
 * Encodes bytes three at a time into four base64 digits, appending to the caller's string and
 * padding a short tail.
 */
#include "host/Base64.h"

#include <cstdint>

namespace host {
namespace {

constexpr std::string_view Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

void AppendBase64(std::string_view bytes, std::string& out) {
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
  std::size_t at = 0;
  for (; at + 3 <= bytes.size(); at += 3) {
    // Without the uint8_t casts, a signed char of 80h or more would sign-extend over its
    // neighbours' bits.
    const uint32_t triple = static_cast<uint32_t>(static_cast<uint8_t>(bytes[at]) << 16 |
                                                  static_cast<uint8_t>(bytes[at + 1]) << 8 |
                                                  static_cast<uint8_t>(bytes[at + 2]));
    out += Digits[triple >> 18];
    out += Digits[triple >> 12 & 63];
    out += Digits[triple >> 6 & 63];
    out += Digits[triple & 63];
  }
  const std::size_t left = bytes.size() - at;
  if (left == 0) return;
  // Missing bytes count as zero bits: "M" (4Dh) gives digits 19 and 16, so "TQ==".
  uint32_t triple = static_cast<uint32_t>(static_cast<uint8_t>(bytes[at]) << 16);
  if (left == 2) triple |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1]) << 8);
  out += Digits[triple >> 18];
  out += Digits[triple >> 12 & 63];
  out += left == 2 ? Digits[triple >> 6 & 63] : '=';
  out += '=';
}

}  // namespace host
