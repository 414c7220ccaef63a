#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "ansi/BbsCode.h"

// The code sets of a piece (bbs::CodeSet flags) read together: which bytes
// may start a code, and the code at a byte that may.
class BbsCodes {
 public:
  explicit BbsCodes(uint8_t sets);

  bool MayStart(uint8_t c) const { return starts_[c]; }
  // The most bytes the code `bytes` start with may take, as far as they
  // show it: only Avatar's repeat of a pattern takes more than a few.
  std::size_t LongestAt(std::span<const uint8_t> bytes) const {
    if (bytes.empty() || bytes[0] != AvatarCommand || !starts_[AvatarCommand] ||
        (bytes.size() > 1 && bytes[1] != PatternRepeat))
      return BbsCode::MaxShortLength;
    return bytes.size() > 2 ? BbsCode::PatternAt + bytes[2] + 1 : BbsCode::MaxLength;
  }
  // The code `bytes` start with in one of the sets, or none.
  BbsCode Read(std::span<const uint8_t> bytes) const;

 private:
  // Ctrl-V before Avatar's commands, and the one that repeats a pattern.
  static constexpr uint8_t AvatarCommand = 0x16, PatternRepeat = 0x19;

  uint8_t sets_;
  std::array<bool, 256> starts_{};
};
