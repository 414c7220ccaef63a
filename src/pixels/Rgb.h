/*
 * A colour as three 8-bit primaries, black unless set otherwise.
 */
#pragma once
#include <cstdint>

namespace pixels {

struct Rgb {
  uint8_t R = 0, G = 0, B = 0;
};

}  // namespace pixels
