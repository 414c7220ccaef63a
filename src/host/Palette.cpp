/*
 * Translates the PC's sixteen colours into SGR parameters and finds nearest matches in fixed
 * palettes. Both searches replace the best only on a strictly smaller distance, so the lowest
 * index wins a tie.
 */
#include "host/Palette.h"

#include <array>

namespace host {

Rgb VgaColour(uint8_t index) { return pc::VgaPalette[index & 0x0F]; }

std::string AnsiColour(uint8_t index, bool background, bool brightForms) {
  // The PC counts blue, green, red from the lowest bit; ANSI red, green, blue.
  const int ansi = ((index & 1) << 2) | (index & 2) | ((index & 4) >> 2);
  // Colour 12 has ansi 1 here: as a foreground it gives "91" with bright forms and "1;31" without,
  // as a background "101" or "41".
  const bool bright = (index & 8) != 0;
  if (background) {
    return std::to_string((bright && brightForms ? 100 : 40) + ansi);
  }
  if (brightForms) return std::to_string((bright ? 90 : 30) + ansi);
  // The 22 takes off the bold an earlier bright colour left: without it colour 4 after colour 12
  // would stay bold.
  return (bright ? "1;" : "22;") + std::to_string(30 + ansi);
}

uint8_t NearestXterm256(Rgb colour) {
  int best = 16;
  int bestDistance = pc::DistanceSquared(colour, pc::Xterm256Colour(16));
  for (int index = 17; index < 256; ++index) {
    const int distance = pc::DistanceSquared(colour, pc::Xterm256Colour(index));
    if (distance < bestDistance) {
      best = index;
      bestDistance = distance;
    }
  }
  return static_cast<uint8_t>(best);
}

uint8_t NearestVgaColour(Rgb colour) {
  uint8_t best = 0;
  for (uint8_t index = 1; index < pc::VgaPalette.size(); ++index) {
    if (pc::DistanceSquared(colour, pc::VgaPalette[index]) <
        pc::DistanceSquared(colour, pc::VgaPalette[best])) {
      best = index;
    }
  }
  return best;
}

uint8_t VgaXterm256(uint8_t index) {
  static const std::array<uint8_t, 16> nearest = [] {
    std::array<uint8_t, 16> table{};
    for (uint8_t colour = 0; colour < table.size(); ++colour) {
      table[colour] = NearestXterm256(VgaColour(colour));
    }
    return table;
  }();
  return nearest[index & 0x0F];
}

}  // namespace host
