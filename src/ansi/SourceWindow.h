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
// The window is a block of the DOS heap, held from Open to Close; a file
// still open when the source goes (a run-time error or a signal unwinding
// through the conversion) is closed then, so nothing stays taken.
class SourceWindow {
 public:
  // `stopAsked`, when set, may end the source early: see Interpreter.
  explicit SourceWindow(dos::Runtime& dos, std::function<bool()> stopAsked = {})
      : dos_(dos), stopAsked_(std::move(stopAsked)) {}
  ~SourceWindow();
  SourceWindow(const SourceWindow&) = delete;
  SourceWindow& operator=(const SourceWindow&) = delete;

  // Opens for reading and fills the window from position 0; false, with
  // nothing allocated, when the file cannot be opened. Runs inside the
  // caller's TestedIo scope. Stops the program with run-time error 203 (a
  // pc::RunTimeError is thrown) when not one byte of window can be had, and
  // lets through whatever the stop question throws.
  bool Open(std::string_view name);

  // Positions at or past the end read as 0, so a sequence cut off by the end
  // of the file reads as one that ends there. Reading on into the file asks
  // the stop question, and lets through whatever it throws.
  uint8_t ByteAt(int32_t pos) {
    if (pos >= length_ || pos < 0) return 0;
    const int32_t start = end_ - window_.Size();
    if (pos >= end_ || pos < start) return Reload(pos);
    return window_.Data()[pos - start];
  }

  // The bytes from `pos` on that the window holds, up to the end of the file:
  // at least the byte at `pos` when it lies in the file, none past the end.
  // As ByteAt, it may ask the stop question.
  std::span<const uint8_t> BytesFrom(int32_t pos) {
    if (pos >= length_ || pos < 0) return {};
    if (pos >= end_ || pos < end_ - window_.Size()) Reload(pos);
    if (pos >= length_) return {};  // it shrank
    const int32_t start = end_ - window_.Size();
    const int32_t stop = end_ < length_ ? end_ : length_;
    return {window_.Data() + (pos - start), static_cast<std::size_t>(stop - pos)};
  }

  // From now on `stopAsked` is asked in place of the question given at the
  // start.
  void SetStopAsked(std::function<bool()> stopAsked) { stopAsked_ = std::move(stopAsked); }

  // Closes the file and gives the window back, then stops the program with a
  // run-time error (a pc::RunTimeError is thrown) when a file operation since
  // the last test failed: `failure` when the caller has already taken that
  // error's code, else whatever is pending.
  void Close(uint16_t failure = 0);

  // The file's size when it was opened, less if it has shrunk since.
  int32_t Length() const { return length_; }
  // The bytes the window holds at a time; 0 once closed.
  uint16_t WindowSize() const { return window_.Size(); }
  // The position just past the window.
  int32_t WindowEnd() const { return end_; }

 private:
  uint8_t Reload(int32_t pos);
  void Load(int32_t start);  // the window from `start` on, a multiple of its size

  dos::Runtime& dos_;
  dos::File file_;
  dos::HeapBlock window_;
  int32_t end_ = 0;
  int32_t length_ = 0;
  std::function<bool()> stopAsked_;
};
