#include "ansi/BbsCodesFound.h"

#include <cctype>

namespace bbs {
namespace {

constexpr uint8_t AvatarCommand = 0x16;  // Ctrl-V
// The commands, from setting the colours to deleting a character, and the
// repeat of a pattern.
constexpr uint8_t FirstAvatarCommand = 1, LastAvatarCommand = 14, RepeatPattern = 0x19;
constexpr int32_t HighestPipeCode = 23;
// One pipe code can be a table's rule before a number; two seldom are.
constexpr int32_t PipeCodesNeeded = 2;

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

}  // namespace

uint8_t CodesFound(std::span<const uint8_t> head) {
  uint8_t found = NoCodes;
  int32_t pipes = 0;
  for (std::size_t i = 0; i + 1 < head.size(); ++i) {
    const uint8_t c = head[i];
    const std::size_t left = head.size() - i;
    if (c == '@' && left >= 4 && head[i + 1] == 'X' && std::isxdigit(head[i + 2]) != 0 &&
        std::isxdigit(head[i + 3]) != 0) {
      found |= PcBoardCodes;
    } else if (c == '|' && left >= 3 && IsDigit(head[i + 1]) && IsDigit(head[i + 2]) &&
               (head[i + 1] - '0') * 10 + (head[i + 2] - '0') <= HighestPipeCode) {
      if (++pipes >= PipeCodesNeeded) found |= PipeCodes;
    } else if (c == AvatarCommand &&
               ((head[i + 1] >= FirstAvatarCommand && head[i + 1] <= LastAvatarCommand) ||
                head[i + 1] == RepeatPattern)) {
      found |= AvatarCodes;
    }
  }
  return found;
}

}  // namespace bbs
