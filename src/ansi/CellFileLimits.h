#pragma once
#include <cstdint>

// How far a picture may reach. A few hostile bytes can move the cursor a
// long way down, and every line above the cursor is a line of the cell file:
// pictures end here long before the disk or the 32-bit cell positions do.
constexpr int32_t MaxCellFileLines = 1'000'000;
