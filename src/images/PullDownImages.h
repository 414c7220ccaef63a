#pragma once
#include <cstddef>

#include "images/ImageBuilder.h"

// The pictures of the menu bar's pull-downs, each placed below the bar at
// the column its menu gives. All share one frame: lower half blocks on top,
// corner pieces, shaded sides, upper half blocks at the bottom.
namespace images {

extern const ScreenImage<22, 9> ViewModeImage;
extern const ScreenImage<20, 7> ScreenSizeImage;
extern const ScreenImage<13, 11> SpeedImage;
extern const ScreenImage<18, 8> ScrollImage;
extern const ScreenImage<13, 9> MaskImage;
extern const ScreenImage<80, 24> HelpImage;
extern const ScreenImage<38, 15> AboutImage;
extern const ScreenImage<17, 5> ExitImage;

// Its text row takes the current directory in the main screen's copy each
// time the menus open.
constexpr std::size_t PathImageWidth = 70;
extern const ScreenImage<PathImageWidth, 5> PathImage;

}  // namespace images
