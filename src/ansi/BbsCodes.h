#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "ansi/BbsCode.h"

// The code sets of a piece (bbs::CodeSet flags) read together: which bytes
// may start a code, and the code at a byte that may.
class BbsCodes {
 public:
  explicit BbsCodes(uint8_t sets);

  bool MayStart(uint8_t c) const { return starts_[c]; }
  // The code `bytes` start with in one of the sets, or none.
  BbsCode Read(std::span<const uint8_t> bytes) const;

 private:
  uint8_t sets_;
  std::array<bool, 256> starts_{};
};
