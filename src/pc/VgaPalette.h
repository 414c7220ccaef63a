#pragma once
#include <array>
#include <cstdint>

namespace pc {

struct Rgb {
  uint8_t R = 0, G = 0, B = 0;
};

// The sixteen colours of the PC's text modes, as its video DAC shows them.
inline constexpr std::array<Rgb, 16> VgaPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};
static_assert(VgaPalette.size() == 16);

// A colour of xterm's fixed 256-colour palette from 16 on: the 6x6x6 cube,
// then the grey ramp.
constexpr Rgb Xterm256Colour(int index) {
  constexpr std::array<uint8_t, 6> CubeLevels = {0, 95, 135, 175, 215, 255};
  if (index >= 232) {
    const auto grey = static_cast<uint8_t>(8 + 10 * (index - 232));
    return {grey, grey, grey};
  }
  const int cube = index - 16;
  return {CubeLevels[cube / 36], CubeLevels[(cube / 6) % 6], CubeLevels[cube % 6]};
}

constexpr int DistanceSquared(Rgb a, Rgb b) {
  const int r = a.R - b.R, g = a.G - b.G, bl = a.B - b.B;
  return r * r + g * g + bl * bl;
}

}  // namespace pc
