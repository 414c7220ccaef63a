#pragma once
#include <cstdint>

// What a paint brings onto the screen: a whole page, or the one line a
// scroll by a line let in at the top or the bottom.
enum class PaintMode : uint8_t { WholePage, NewTopLine, NewBottomLine };
