#pragma once
#include <array>
#include <cstdint>

// Where a menu's pull-down lies: its image's top left cell is at 0-based
// column X of the second screen row. Item k sits on screen row k + 3 and is
// highlighted from column X + 3 to X + Width - 2; there are Height - 4 items.
struct PullDown {
  uint8_t X;
  uint8_t Width;
  uint8_t Height;
  uint8_t Selectable;    // 1 when the items are highlighted, 0 for a picture
  const uint8_t* Image;  // a screen image of Width x Height cells, or none
};

// Indexed by menu number, 1 to 9; entry 0 stands for no menu and has no image.
extern const std::array<PullDown, 10> PullDowns;
