#include <algorithm>

#include "recognize/Recognizer.h"

namespace {

constexpr uint8_t Escape = 27;
constexpr uint8_t LeftBracket = '[';
// The scan looks at this many steps from the file's start; a step that meets
// an escape also takes the byte after it, so at most twice as many bytes.
constexpr int32_t ScanSteps = 1000;

}  // namespace

FileKind Recognizer::DetectAnsi(std::string_view path, bool interpreterReadsText) {
  if (FormatOf(path) != PictureFormat::Ansi) return FileKind::AnsiArt;
  dos::TestedIo tested(dos_);
  dos::File file;
  dos_.Assign(file, dos::PathStr(path));
  dos_.ResetForReading(file, 1);
  if (dos_.IOResult() != 0) return FileKind::Unreadable;
  if (interpreterReadsText) {
    dos_.Close(file);
    dos_.IOResult();
    return FileKind::AnsiArt;
  }

  // One block read of everything the scan can reach, then the scan itself.
  uint8_t head[2 * ScanSteps];
  const int32_t size = dos_.FileSize(file);
  const int32_t steps = std::min(size, ScanSteps);
  uint16_t got = 0;
  dos_.BlockRead(file, head, static_cast<uint16_t>(std::clamp<int32_t>(size, 0, sizeof head)), got);
  FileKind kind = FileKind::PlainText;
  for (int32_t step = 0, at = 0; step < steps && at < got; ++step) {
    if (head[at++] != Escape) continue;
    if (at < got && head[at++] == LeftBracket) {
      kind = FileKind::AnsiArt;
      break;
    }
  }
  dos_.Close(file);
  dos_.IOResult();
  return kind;
}
