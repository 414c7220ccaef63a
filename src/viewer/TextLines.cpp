#include <algorithm>

#include "platform/Dos.h"
#include "viewer/FileView.h"

namespace {
constexpr uint8_t CR = 0x0D, LF = 0x0A;
bool IsLineEnd(uint8_t ch) { return ch == CR || ch == LF; }
}  // namespace

// The text is read through one window of ReadBufferSize bytes at a multiple
// of its size; a byte outside it moves the window, forward or back.
uint8_t FileView::TextByteAt(int32_t pos) {
  if (pos < ReadBufferBase || pos - ReadBufferBase >= ReadBufferSize) {
    ReadBufferBase = pos / ReadBufferSize * ReadBufferSize;
    const auto valid =
        static_cast<uint16_t>(std::min<int32_t>(ReadBufferSize, ContentLength - ReadBufferBase));
    // A failed seek or read is not reported: the window keeps stale bytes.
    dos::TestedIo tested;
    uint16_t done = 0;
    dos::Seek(TextFile, ReadBufferBase);
    dos::BlockRead(TextFile, ReadBuffer, valid, done);
    dos::IOResult();
  }
  return ReadBuffer[pos - ReadBufferBase];
}

// A line ends with CR LF, a lone CR or a lone LF, and the line end belongs to
// the line.
int32_t FileView::NextLineStart(int32_t pos) {
  if (pos >= ContentLength) return ContentLength;
  int32_t n = pos;
  while (!IsLineEnd(TextByteAt(n)) && n < ContentLength - 1) ++n;
  if (TextByteAt(n) == CR && n < ContentLength - 1 && TextByteAt(n + 1) == LF) ++n;
  return n + 1;
}

int32_t FileView::PrevLineStart(int32_t pos) {
  if (pos <= 0) return pos;
  int32_t n = pos - 1;
  if (pos >= 2 && TextByteAt(pos - 2) == CR && TextByteAt(pos - 1) == LF) n = pos - 2;
  while (n > 0 && !IsLineEnd(TextByteAt(n - 1))) --n;
  return n;
}

int32_t FileView::LineStartAfter(int32_t pos, int32_t lines) {
  for (int32_t i = 0; i < lines; ++i) pos = NextLineStart(pos);
  return pos;
}

int32_t FileView::LineStartBefore(int32_t pos, int32_t lines) {
  for (int32_t i = 0; i < lines; ++i) pos = PrevLineStart(pos);
  return pos;
}
