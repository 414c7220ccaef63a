#include <algorithm>
#include <cstring>

#include "platform/Bios.h"
#include "platform/Dos.h"
#include "viewer/FileView.h"
#include "viewer/ViewCommands.h"

namespace {
constexpr uint8_t CR = 0x0D, LF = 0x0A;
constexpr uint16_t KeyboardData = 0x60;
// The searches look for both line-end bytes a stretch at a time, so that a
// line end close by is found without scanning a whole window for the other.
constexpr std::size_t Stretch = 1024;
// How many windows a search crosses between two looks at the keyboard:
// about a megabyte, a millisecond or so of scanning.
constexpr int32_t WindowsBetweenLooks = 16;

// The first line-end byte of the bytes, or their end.
const uint8_t* FirstLineEnd(const uint8_t* from, const uint8_t* to) {
  for (; from < to; from += Stretch) {
    const std::size_t n = std::min<std::size_t>(Stretch, to - from);
    const auto* cr = static_cast<const uint8_t*>(std::memchr(from, CR, n));
    const auto* lf = static_cast<const uint8_t*>(std::memchr(from, LF, cr ? cr - from : n));
    if (lf != nullptr) return lf;
    if (cr != nullptr) return cr;
  }
  return to;
}

// Just past the last line-end byte of the bytes, or their start.
const uint8_t* AfterLastLineEnd(const uint8_t* from, const uint8_t* to) {
  while (to > from) {
    const std::size_t n = std::min<std::size_t>(Stretch, to - from);
    const uint8_t* start = to - n;
    const auto* cr = static_cast<const uint8_t*>(memrchr(start, CR, n));
    const uint8_t* lfFrom = cr ? cr + 1 : start;
    const auto* lf = static_cast<const uint8_t*>(memrchr(lfFrom, LF, to - lfFrom));
    if (lf != nullptr) return lf + 1;
    if (cr != nullptr) return cr + 1;
    to = start;
  }
  return from;
}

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

// A line of many megabytes keeps a search going for a while: now and then it
// looks at the keyboard, so that Esc ends the view at once (and the machine
// takes any signal meanwhile).
void FileView::LookAtKeyboard(int32_t& windowsCrossed) {
  if (++windowsCrossed % WindowsBetweenLooks != 0) return;
  if (EscDown()) throw ViewLeftEarly{};
}

bool FileView::EscDown() {
  return ViewCommandFor(bios::PortIn(KeyboardData)) == ViewCommand::ViewExit;
}

// The first position from `pos` on, up to `last`, that holds a line-end
// byte, or `last` itself: the window is scanned at memory speed.
int32_t FileView::LineEndFrom(int32_t pos, int32_t last) {
  int32_t windowsCrossed = 0;
  for (;;) {
    TextByteAt(pos);
    const int32_t base = ReadBufferBase;
    // Counted from the base: the window's end may lie past the 32-bit range.
    const int32_t stop = base + std::min<int32_t>(last - base, ReadBufferSize - 1);
    const int32_t found = base + static_cast<int32_t>(FirstLineEnd(ReadBuffer + (pos - base),
                                                                   ReadBuffer + (stop - base) + 1) -
                                                      ReadBuffer);
    if (found <= stop) return found;
    if (stop == last) return last;
    pos = stop + 1;
    LookAtKeyboard(windowsCrossed);
  }
}

// The first position after the last line-end byte before `pos`, down to
// `first`, or `first` itself.
int32_t FileView::LineStartBack(int32_t pos, int32_t first) {
  int32_t windowsCrossed = 0;
  while (pos > first) {
    TextByteAt(pos - 1);
    const int32_t base = ReadBufferBase;
    const int32_t start = std::max(first, base);
    const int32_t found = base + static_cast<int32_t>(AfterLastLineEnd(ReadBuffer + (start - base),
                                                                       ReadBuffer + (pos - base)) -
                                                      ReadBuffer);
    if (found > start) return found;
    pos = start;
    LookAtKeyboard(windowsCrossed);
  }
  return first;
}

// A line ends with CR LF, a lone CR or a lone LF, and the line end belongs to
// the line.
// The first page's bottom and the painting of its first row ask for the end
// of the same line: a line of gigabytes is searched once.
int32_t FileView::NextLineStart(int32_t pos) {
  if (pos >= ContentLength) return ContentLength;
  if (pos == LastLineSearch.From) return LastLineSearch.To;
  int32_t n = LineEndFrom(pos, ContentLength - 1);
  if (TextByteAt(n) == CR && n < ContentLength - 1 && TextByteAt(n + 1) == LF) ++n;
  LastLineSearch = {pos, n + 1};
  return n + 1;
}

int32_t FileView::PrevLineStart(int32_t pos) {
  if (pos <= 0) return pos;
  int32_t n = pos - 1;
  if (pos >= 2 && TextByteAt(pos - 2) == CR && TextByteAt(pos - 1) == LF) n = pos - 2;
  return LineStartBack(n, 0);
}

int32_t FileView::LineStartAfter(int32_t pos, int32_t lines) {
  for (int32_t i = 0; i < lines; ++i) pos = NextLineStart(pos);
  return pos;
}

int32_t FileView::LineStartBefore(int32_t pos, int32_t lines) {
  for (int32_t i = 0; i < lines; ++i) pos = PrevLineStart(pos);
  return pos;
}
