#pragma once
#include "images/ImageBuilder.h"

// The inks of the pull-down pictures: the frame in light magenta and
// magenta, texts in light magenta on black, blanks in light grey.
namespace images {

inline constexpr Ink PullDownInks[] = {
    {'m', 0x0D},  // light magenta on black: frame pieces and texts
    {'d', 0x05},  // magenta on black: the bottom edge and the help headings
    {'b', 0x5D},  // light magenta on magenta: the top edge, under the menu bar
    {'k', 0x07},  // blanks
};

}  // namespace images
