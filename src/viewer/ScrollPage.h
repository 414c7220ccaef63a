#pragma once
#include <cstdint>

#include "platform/Bios.h"

enum class ScrollDirection : uint8_t { Up, Down };

// Moves the first `rows` rows of the 80-column screen one line up or down
// through the video BIOS, letting in a blank line in attribute `fill`. May
// let SignalReceived through.
void ScrollPageByOneLine(bios::Services& bios, int16_t rows, uint8_t fill,
                         ScrollDirection direction);
