#pragma once
#include <cstdint>

// What a conversion tells the view about the cell file it wrote.
struct Conversion {
  bool Converted = false;  // false: the source could not be opened or the cell file made
  int32_t CellCount = 0;
  int16_t LineWidth = 80;
  bool BrightBackgrounds = false;  // the picture asks for them instead of blinking
};
