#pragma once
#include <cstdint>
#include <vector>

// The glyphs a picture brings with it, as XBin, ArtWorx and iCE Draw may:
// Glyphs of them (256, or 512 in an XBin whose attribute bit 3 picks the
// second 256), Height rows each, one byte a row with the leftmost pixel in
// the high bit, as the VGA's character generator takes them.
struct PieceFont {
  int Height = 16;
  int Glyphs = 256;
  std::vector<uint8_t> Bits;
};
