/*
 * Tries each code in turn against the start of the bytes and gives the act to carry out with the
 * bytes it takes up, or a default BbsCode when none fits. No state is kept between calls.
 */
#include "ansi/PcBoardCode.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr uint8_t KeepColours = 0x00, BringBackColours = 0xFF;
constexpr int32_t MaxColumnDigits = 3;

int32_t HexDigit(uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool StartsWith(std::span<const uint8_t> bytes, std::string_view word) {
  return bytes.size() >= word.size() && std::equal(word.begin(), word.end(), bytes.begin());
}

BbsCode Code(std::string_view word, BbsCode::Act what) {
  return {.Length = static_cast<int32_t>(word.size()), .What = what};
}

// "@POS:" is followed by the column and a closing "@".
BbsCode ReadPosition(std::span<const uint8_t> bytes) {
  constexpr std::string_view Start = "@POS:";
  int32_t column = 0, digits = 0;
  std::size_t at = Start.size();
  // At most three digits are taken, so the sum stays within 999; in "@POS:1234@" the loop stops at
  // the 4, which is no closing "@", and the code is refused.
  for (; at < bytes.size() && digits < MaxColumnDigits && bytes[at] >= '0' && bytes[at] <= '9';
       ++at, ++digits) {
    column = column * 10 + (bytes[at] - '0');
  }
  if (digits == 0 || at >= bytes.size() || bytes[at] != '@') return {};
  // The column becomes zero-based, and 0 counts as 1: "@POS:12@" gives Length 8 and Column 11,
  // "@POS:0@" gives Column 0.
  return {.Length = static_cast<int32_t>(at + 1),
          .What = BbsCode::Act::ToColumn,
          .Column = std::max(column, 1) - 1};
}

}  // namespace

BbsCode ReadPcBoardCode(std::span<const uint8_t> bytes) {
  if (StartsWith(bytes, "@X") && bytes.size() >= 4) {
    const int32_t background = HexDigit(bytes[2]), foreground = HexDigit(bytes[3]);
    if (background < 0 || foreground < 0) return {};
    // The background goes in the high four bits: "@X1F" gives 1 * 16 + 15 = 31. 00 and FF are
    // picked out below, before the value can pass as colours.
    const auto colours = static_cast<uint8_t>(background * 16 + foreground);
    if (colours == KeepColours) return {.Length = 4, .What = BbsCode::Act::SaveColours};
    if (colours == BringBackColours) return {.Length = 4, .What = BbsCode::Act::RestoreColours};
    return {.Length = 4, .What = BbsCode::Act::Colours, .Value = colours};
  }
  if (StartsWith(bytes, "@CLS@")) return Code("@CLS@", BbsCode::Act::ClearScreen);
  if (StartsWith(bytes, "@CLREOL@")) return Code("@CLREOL@", BbsCode::Act::EraseRowEnd);
  if (StartsWith(bytes, "@POS:")) return ReadPosition(bytes);
  return {};
}
