#pragma once
#include <array>
#include <cstdint>

#include "pc/Host.h"

namespace host {

// A rectangle of a picture in palette numbers 0 to 15, Stride bytes from one
// row's start to the next's, and the colours the numbers stand for.
struct PixelBand {
  const uint8_t* First = nullptr;
  int Stride = 0;
  int Width = 0, Height = 0;
  const std::array<pc::Rgb, 16>* Colours = nullptr;
  const uint8_t* Row(int y) const { return First + static_cast<std::ptrdiff_t>(y) * Stride; }
};

}  // namespace host
