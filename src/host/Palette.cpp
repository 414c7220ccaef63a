#include "host/Palette.h"

#include <array>

namespace host {
namespace {

constexpr std::array<Rgb, 16> Vga = {{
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
static_assert(Vga.size() == 16);

constexpr std::array<uint8_t, 6> CubeLevels = {0, 95, 135, 175, 215, 255};

Rgb Xterm256(int index) {
  if (index >= 232) {
    const auto grey = static_cast<uint8_t>(8 + 10 * (index - 232));
    return {grey, grey, grey};
  }
  const int cube = index - 16;
  return {CubeLevels[cube / 36], CubeLevels[(cube / 6) % 6], CubeLevels[cube % 6]};
}

int DistanceSquared(Rgb a, Rgb b) {
  const int r = a.R - b.R, g = a.G - b.G, bl = a.B - b.B;
  return r * r + g * g + bl * bl;
}

}  // namespace

Rgb VgaColour(uint8_t index) { return Vga[index & 0x0F]; }

std::string AnsiColour(uint8_t index, bool background, bool brightForms) {
  // The PC counts blue, green, red from the lowest bit; ANSI red, green, blue.
  const int ansi = ((index & 1) << 2) | (index & 2) | ((index & 4) >> 2);
  const bool bright = (index & 8) != 0;
  if (background) {
    return std::to_string((bright && brightForms ? 100 : 40) + ansi);
  }
  if (brightForms) return std::to_string((bright ? 90 : 30) + ansi);
  return (bright ? "1;" : "22;") + std::to_string(30 + ansi);
}

uint8_t NearestXterm256(Rgb colour) {
  int best = 16;
  int bestDistance = DistanceSquared(colour, Xterm256(16));
  for (int index = 17; index < 256; ++index) {
    const int distance = DistanceSquared(colour, Xterm256(index));
    if (distance < bestDistance) {
      best = index;
      bestDistance = distance;
    }
  }
  return static_cast<uint8_t>(best);
}

}  // namespace host
