#pragma once
#include "images/ImageBuilder.h"

namespace images {

// The farewell picture, shown until a key or a mouse button.
extern const ScreenImage<80, 25> ExitScreenImage;

}  // namespace images
