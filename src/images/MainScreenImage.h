#pragma once
#include "images/ImageBuilder.h"

namespace images {

// The main screen as it is drawn once at start-up; the list panel changes
// only inside rows 15 to 23 and the gauge at column 77.
extern const ScreenImage<80, 25> MainScreenImage;

}  // namespace images
