#include "pc/Retrace.h"

namespace pc::retrace {

namespace {

uint64_t FrameAt(uint64_t nowMicros) {
  uint64_t frame = nowMicros * FramesPerSecond / 1000000;
  if (FrameStart(frame + 1) <= nowMicros) ++frame;
  while (frame > 0 && FrameStart(frame) > nowMicros) --frame;
  return frame;
}

}  // namespace

uint64_t FrameStart(uint64_t frame) {
  // Rounded up, so that a frame never starts before its exact time.
  return (frame * 1000000 + FramesPerSecond - 1) / FramesPerSecond;
}

bool InRetrace(uint64_t nowMicros) {
  return nowMicros - FrameStart(FrameAt(nowMicros)) < RetraceMicros;
}

uint64_t NextEdge(uint64_t nowMicros) {
  const uint64_t frame = FrameAt(nowMicros);
  const uint64_t end = FrameStart(frame) + RetraceMicros;
  return nowMicros < end ? end : FrameStart(frame + 1);
}

}  // namespace pc::retrace
