#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/Dos.h"
#include "viewer/TextWindow.h"

// The lines of a text file. A line ends with CR LF, a lone CR or a lone LF,
// and the line end belongs to the line. The searches scan the window at
// memory speed; through a line of many megabytes they look now and then
// whether Esc is down, and end the view at once when it is (ViewLeftEarly
// is thrown). Every search may also let SignalReceived through (the look at
// the keyboard) and pc::RunTimeError (see TextWindow).
class TextLines {
 public:
  // Opens the file (see TextWindow); `escDown` tells whether Esc is down now.
  TextLines(dos::Runtime& dos, std::string_view path, std::function<bool()> escDown);

  int32_t Length() const { return window_.Length(); }
  const TextWindow& Window() const { return window_; }
  uint8_t ByteAt(int32_t pos) { return window_.ByteAt(pos); }
  // The start of the line after the one that holds `pos`, or the length.
  int32_t NextLineStart(int32_t pos);
  // The start of the line before the one that starts at `pos`, or 0.
  int32_t PrevLineStart(int32_t pos);
  // The line start so many lines after, or before, a line start.
  int32_t LineStartAfter(int32_t pos, int32_t lines);
  int32_t LineStartBefore(int32_t pos, int32_t lines);
  void Close() { window_.Close(); }

 private:
  // The scans behind the two line searches, a window at a time.
  int32_t LineEndFrom(int32_t pos, int32_t last);
  int32_t LineStartBack(int32_t pos, int32_t first);
  void LookAtKeyboardNowAndThen(int32_t windowsCrossed);

  TextWindow window_;
  std::function<bool()> escDown_;
  // The last NextLineStart asked for and its answer.
  struct LineSearch {
    int32_t From = -1, To = 0;
  } lastSearch_;
};
