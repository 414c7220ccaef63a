#pragma once
#include <array>
#include <cstdint>

// Where a menu title lies on row 1 of the main screen: 1-based column and
// row and the width in cells, the blanks around the title included and the
// separating asterisks not.
struct MenuSpot {
  uint8_t Column;
  uint8_t Row;
  uint8_t Width;
};

// Indexed by menu number, 1 to 9; entry 0 stands for no menu and covers no cell.
inline constexpr std::array<MenuSpot, 10> MenuSpots = {{
    {0, 0, 0},
    {1, 1, 10},   // vIEw mODe
    {12, 1, 13},  // sCREEn sIZe
    {26, 1, 7},   // sPEEd
    {34, 1, 8},   // sCROLl
    {43, 1, 7},   // mASk
    {51, 1, 7},   // pATh
    {59, 1, 7},   // hELp
    {67, 1, 7},   // aBOUt
    {75, 1, 6},   // eXIt
}};
