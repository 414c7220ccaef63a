#include "recognize/Recognizer.h"

#include <algorithm>

#include "platform/OpenForReading.h"

namespace {

constexpr uint8_t Escape = 27;
constexpr uint8_t LeftBracket = '[';
// The scan looks at this many steps from the file's start; a step that meets
// an escape also takes the byte after it, so at most twice as many bytes.
constexpr int32_t ScanSteps = 1000;

}  // namespace

bool Recognizer::DetectAnsi(std::string_view path, bool& isAnsi) {
  isAnsi = false;
  dos::TestedIo tested;
  dos::File file;
  dos::Assign(file, dos::PathStr(path));
  ResetForReading(file, 1);
  if (dos::IOResult() != 0) return false;

  // One block read of everything the scan can reach, then the scan itself.
  uint8_t head[2 * ScanSteps];
  const int32_t size = dos::FileSize(file);
  const int32_t steps = std::min(size, ScanSteps);
  uint16_t got = 0;
  dos::BlockRead(file, head, static_cast<uint16_t>(std::clamp<int32_t>(size, 0, sizeof head)), got);
  for (int32_t step = 0, at = 0; step < steps && at < got; ++step) {
    if (head[at++] != Escape) continue;
    if (at < got && head[at++] == LeftBracket) {
      isAnsi = true;
      break;
    }
  }
  dos::Close(file);
  dos::IOResult();
  return true;
}
