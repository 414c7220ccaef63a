#pragma once
#include <array>
#include <cstdint>

namespace pc {

struct Rgb {
  uint8_t R = 0, G = 0, B = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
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

// The video DAC's register each of the sixteen text colours shows by
// default, through the attribute controller's palette (brown is 14h, the
// bright colours 38h to 3Fh).
inline constexpr std::array<uint8_t, 16> TextColourDacRegisters = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

// A DAC register's six bits a primary, in eight, and back.
constexpr uint8_t EightBitLevel(uint8_t sixBits) {
  sixBits &= 0x3F;
  return static_cast<uint8_t>(sixBits << 2 | sixBits >> 4);
}
constexpr uint8_t SixBitLevel(uint8_t eightBits) { return eightBits >> 2; }
static_assert(EightBitLevel(SixBitLevel(0xAA)) == 0xAA && EightBitLevel(SixBitLevel(0x55)) == 0x55);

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
