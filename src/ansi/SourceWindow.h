#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "platform/Dos.h"

// The bytes of a source file by position, holding one block-aligned window of
// the file in memory. The interpreter walks forward and now and then steps
// back a few bytes; a step back across the window's start reloads the
// earlier block.
//
// The window itself lives in the owner's read-buffer fields (buffer, its
// size, the position just past it), which the text view uses for its own
// window at other times.
class SourceWindow {
 public:
  // `stopAsked`, when set, may end the source early: see Interpreter.
  SourceWindow(uint8_t*& buffer, uint16_t& size, int32_t& end, std::function<bool()> stopAsked = {})
      : buffer_(buffer), size_(size), end_(end), stopAsked_(std::move(stopAsked)) {}
  SourceWindow(const SourceWindow&) = delete;
  SourceWindow& operator=(const SourceWindow&) = delete;

  // Opens for reading and fills the window from position 0; false, with
  // nothing allocated, when the file cannot be opened. Runs inside the
  // caller's TestedIo scope.
  bool Open(std::string_view name);

  // Positions at or past the end read as 0, so a sequence cut off by the end
  // of the file reads as one that ends there.
  uint8_t ByteAt(int32_t pos) {
    if (pos >= SourceLength || pos < 0) return 0;
    const int32_t start = end_ - size_;
    if (pos >= end_ || pos < start) return Reload(pos);
    return buffer_[pos - start];
  }

  // The bytes from `pos` on that the window holds, up to the end of the file:
  // at least the byte at `pos` when it lies in the file, none past the end.
  std::span<const uint8_t> BytesFrom(int32_t pos) {
    if (pos >= SourceLength || pos < 0) return {};
    if (pos >= end_ || pos < end_ - size_) Reload(pos);
    if (pos >= SourceLength) return {};  // it shrank
    const int32_t start = end_ - size_;
    const int32_t stop = end_ < SourceLength ? end_ : SourceLength;
    return {buffer_ + (pos - start), static_cast<std::size_t>(stop - pos)};
  }

  // From now on `stopAsked` is asked in place of the question given at the
  // start.
  void SetStopAsked(std::function<bool()> stopAsked) { stopAsked_ = std::move(stopAsked); }

  // Closes the file, then stops the program with a run-time error when a
  // file operation since the last test failed: `failure` when the caller has
  // already taken that error's code, else whatever is pending.
  void Close(uint16_t failure = 0);

  // The file's size when it was opened, less if it has shrunk since.
  int32_t SourceLength = 0;

 private:
  uint8_t Reload(int32_t pos);
  void Load(int32_t start);  // the window from `start` on, a multiple of its size

  dos::File file_;
  uint8_t*& buffer_;
  uint16_t& size_;
  int32_t& end_;
  std::function<bool()> stopAsked_;
};
