#pragma once
#include <cstdint>

namespace pc {

// The vertical retrace of a 70 Hz display as the video status port shows it:
// each frame begins with a retrace of two scan lines (of 449) that holds
// bit 3 of port 3DAh set.
namespace retrace {

constexpr uint64_t FramesPerSecond = 70;
constexpr uint64_t RetraceMicros = 64;

uint64_t FrameStart(uint64_t frame);
bool InRetrace(uint64_t nowMicros);
// The first moment after nowMicros at which InRetrace changes.
uint64_t NextEdge(uint64_t nowMicros);

}  // namespace retrace
}  // namespace pc
