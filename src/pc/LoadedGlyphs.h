#pragma once
#include <cstdint>
#include <vector>

namespace pc {

// The glyphs a program loaded into the adapter's font memory, as the
// screen draws them: Glyphs of them (256, or 512 when attribute bit 3
// picks the second 256), Height rows each, one byte a row with the
// leftmost pixel in the high bit.
struct LoadedGlyphs {
  int Height = 16;
  int Glyphs = 256;
  std::vector<uint8_t> Bits;
};

}  // namespace pc
