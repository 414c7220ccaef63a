/*
 * Reads a bar and exactly two decimal digits, giving a default BbsCode for anything else, numbers
 * above 23 included.
 */
#include "ansi/PipeCode.h"

namespace {

constexpr int32_t Backgrounds = 16, Highest = 23;

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

}  // namespace

BbsCode ReadPipeCode(std::span<const uint8_t> bytes) {
  if (bytes.size() < 3 || bytes[0] != '|' || !IsDigit(bytes[1]) || !IsDigit(bytes[2])) return {};
  const int32_t code = (bytes[1] - '0') * 10 + (bytes[2] - '0');
  if (code > Highest) return {};
  if (code < Backgrounds) {
    return {.Length = 3, .What = BbsCode::Act::Foreground, .Value = static_cast<uint8_t>(code)};
  }
  // Backgrounds count from 16: "|20" gives 20 - 16 = 4.
  return {.Length = 3,
          .What = BbsCode::Act::Background,
          .Value = static_cast<uint8_t>(code - Backgrounds)};
}
