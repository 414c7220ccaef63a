#pragma once
#include "images/ImageBuilder.h"

namespace images {

// The position gauge is a seven-cell window onto this strip: the marker in
// the middle with shades fading away on both sides.
extern const ScreenImage<13, 1> GaugeStrip;

}  // namespace images
