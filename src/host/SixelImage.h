#pragma once
#include <string>

#include "host/PixelBand.h"

namespace host {

// Appends the band as one sixel image in its sixteen colours, encoded by
// libsixel; nothing when libsixel cannot.
void AppendSixel(const PixelBand& band, std::string& out);

}  // namespace host
