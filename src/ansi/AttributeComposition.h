#pragma once
#include <cstdint>

#include "ansi/AnsiState.h"
#include "platform/ViewerSettings.h"

// How the interpreter's colour state becomes the attribute byte stored with
// every cell, under the colour treatment the user picked.

namespace grey {

// The grey view sorts a colour into one of three classes.
enum : uint8_t { Black = 0, LightGrey = 1, OtherColour = 2 };

constexpr uint8_t ClassOf(uint8_t colour) {
  return colour == 0 ? Black : colour == 7 ? LightGrey : OtherColour;
}

// Background grey by class; columns: Blink clear, Blink set, Blink set with
// extended colours (the bright forms of black and light grey).
constexpr uint8_t BackgroundGrey[3][3] = {
    {0, 0, 8},
    {7, 7, 15},
    {8, 7, 7},
};
static_assert(sizeof BackgroundGrey == 9);

// Foreground grey by class; columns: Bright clear, Bright set.
constexpr uint8_t ForegroundGrey[3][2] = {
    {0, 8},
    {7, 15},
    {8, 7},
};
static_assert(sizeof ForegroundGrey == 6);

}  // namespace grey

// Neither part is masked to its field: a bright foreground above 15 spills
// into the background bits, and a background above 7 reaches bit 7, as the
// art that relies on it expects.
constexpr uint8_t ComposeAttribute(uint8_t foreground, uint8_t background, AttrFlag flags,
                                   int16_t viewMode, bool extendedColors) {
  switch (viewMode) {
    case ViewerSettings::Ascii: return 0x0F;
    case ViewerSettings::Negative: return 0xF0;
    case ViewerSettings::Grayscale: {
      const int blinkColumn = !Has(flags, AttrFlag::Blink) ? 0 : extendedColors ? 2 : 1;
      const uint8_t back = grey::BackgroundGrey[grey::ClassOf(background)][blinkColumn];
      const uint8_t fore =
          grey::ForegroundGrey[grey::ClassOf(foreground)][Has(flags, AttrFlag::Bright)];
      return static_cast<uint8_t>(back * 16 + fore);
    }
    default: {
      const unsigned fore = foreground + (Has(flags, AttrFlag::Bright) ? 8u : 0u);
      uint8_t attribute = static_cast<uint8_t>(fore | (background * 16u));
      if (Has(flags, AttrFlag::Blink)) attribute |= 0x80;
      return attribute;
    }
  }
}
