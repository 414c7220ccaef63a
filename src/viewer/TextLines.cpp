#include "viewer/TextLines.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "viewer/ViewLeftEarly.h"

namespace {
constexpr uint8_t CR = 0x0D, LF = 0x0A;
// The searches look for both line-end bytes a stretch at a time, so that a
// line end close by is found without scanning a whole window for the other.
constexpr std::size_t Stretch = 1024;
// How many windows a search crosses between two looks at the keyboard:
// about a megabyte, a millisecond or so of scanning.
constexpr int32_t WindowsBetweenLooks = 16;

// The first line-end byte of the bytes, or their end.
const uint8_t* FirstLineEnd(const uint8_t* from, const uint8_t* to) {
  for (; from < to; from += Stretch) {
    const std::size_t length = std::min<std::size_t>(Stretch, to - from);
    const auto* cr = static_cast<const uint8_t*>(std::memchr(from, CR, length));
    const auto* lf = static_cast<const uint8_t*>(std::memchr(from, LF, cr ? cr - from : length));
    if (lf != nullptr) return lf;
    if (cr != nullptr) return cr;
  }
  return to;
}

// Just past the last line-end byte of the bytes, or their start.
const uint8_t* AfterLastLineEnd(const uint8_t* from, const uint8_t* to) {
  while (to > from) {
    const std::size_t length = std::min<std::size_t>(Stretch, to - from);
    const uint8_t* start = to - length;
    const auto* cr = static_cast<const uint8_t*>(memrchr(start, CR, length));
    const uint8_t* lfFrom = cr ? cr + 1 : start;
    const auto* lf = static_cast<const uint8_t*>(memrchr(lfFrom, LF, to - lfFrom));
    if (lf != nullptr) return lf + 1;
    if (cr != nullptr) return cr + 1;
    to = start;
  }
  return from;
}

}  // namespace

TextLines::TextLines(dos::Runtime& dos, std::string_view path, std::function<bool()> escDown)
    : window_(dos, path), escDown_(std::move(escDown)) {}

// A line of many megabytes keeps a search going for a while: now and then it
// looks at the keyboard, so that Esc ends the view at once (and the machine
// takes any signal meanwhile).
void TextLines::LookAtKeyboardNowAndThen(int32_t windowsCrossed) {
  if (windowsCrossed % WindowsBetweenLooks != 0) return;
  if (escDown_()) throw ViewLeftEarly{};
}

// The first position from `pos` on, up to `last`, that holds a line-end
// byte, or `last` itself.
int32_t TextLines::LineEndFrom(int32_t pos, int32_t last) {
  for (int32_t windowsCrossed = 1;; ++windowsCrossed) {
    const uint8_t* window = window_.Holding(pos).data();
    const int32_t start = window_.Start();
    // Counted from the start: the window's end may lie past the 32-bit range.
    const int32_t stop = start + std::min<int32_t>(last - start, window_.Size() - 1);
    const int32_t found =
        start + static_cast<int32_t>(
                    FirstLineEnd(window + (pos - start), window + (stop - start) + 1) - window);
    if (found <= stop) return found;
    if (stop == last) return last;
    pos = stop + 1;
    LookAtKeyboardNowAndThen(windowsCrossed);
  }
}

// The first position after the last line-end byte before `pos`, down to
// `first`, or `first` itself.
int32_t TextLines::LineStartBack(int32_t pos, int32_t first) {
  for (int32_t windowsCrossed = 1; pos > first; ++windowsCrossed) {
    const uint8_t* window = window_.Holding(pos - 1).data();
    const int32_t start = window_.Start();
    const int32_t from = std::max(first, start);
    const int32_t found =
        start + static_cast<int32_t>(
                    AfterLastLineEnd(window + (from - start), window + (pos - start)) - window);
    if (found > from) return found;
    pos = from;
    LookAtKeyboardNowAndThen(windowsCrossed);
  }
  return first;
}

// The first page's bottom and the painting of its first row ask for the end
// of the same line: a line of gigabytes is searched once.
int32_t TextLines::NextLineStart(int32_t pos) {
  const int32_t length = Length();
  if (pos >= length) return length;
  if (pos == lastSearch_.From) return lastSearch_.To;
  int32_t lineEnd = LineEndFrom(pos, length - 1);
  if (ByteAt(lineEnd) == CR && lineEnd < length - 1 && ByteAt(lineEnd + 1) == LF) ++lineEnd;
  lastSearch_ = {pos, lineEnd + 1};
  return lineEnd + 1;
}

int32_t TextLines::PrevLineStart(int32_t pos) {
  if (pos <= 0) return pos;
  int32_t lineEnd = pos - 1;
  if (pos >= 2 && ByteAt(pos - 2) == CR && ByteAt(pos - 1) == LF) lineEnd = pos - 2;
  return LineStartBack(lineEnd, 0);
}

int32_t TextLines::LineStartAfter(int32_t pos, int32_t lines) {
  for (int32_t i = 0; i < lines; ++i) pos = NextLineStart(pos);
  return pos;
}

int32_t TextLines::LineStartBefore(int32_t pos, int32_t lines) {
  for (int32_t i = 0; i < lines; ++i) pos = PrevLineStart(pos);
  return pos;
}
