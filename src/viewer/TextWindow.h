#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/Dos.h"
#include "viewer/FileCloser.h"

// A text file read through one window of heap memory, at a multiple of the
// window's size; a byte outside it moves the window, forward or back.
class TextWindow {
 public:
  // Opens the file for reading only and reads the first window. A file that
  // cannot be opened, or with no memory left for a window, holds nothing.
  // May let pc::RunTimeError through (a heap block that cannot be had).
  TextWindow(dos::Runtime& dos, std::string_view path);
  TextWindow(const TextWindow&) = delete;
  TextWindow& operator=(const TextWindow&) = delete;

  int32_t Length() const { return length_; }
  // The window's size, and the position of its first byte.
  uint16_t Size() const { return window_.Size(); }
  int32_t Start() const { return start_; }

  uint8_t ByteAt(int32_t pos) { return Holding(pos)[static_cast<std::size_t>(pos - start_)]; }
  // The window, moved to hold `pos` first where it does not. A failed seek
  // or read is not reported: the window keeps stale bytes.
  std::span<const uint8_t> Holding(int32_t pos);
  // Closes the file, where it was opened. May let pc::RunTimeError through.
  void Close();

 private:
  dos::Runtime& dos_;
  dos::File file_;
  FileCloser closer_{dos_, file_};
  int32_t length_ = 0;
  dos::HeapBlock window_;
  int32_t start_ = 0;
};
