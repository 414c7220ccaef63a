#include "viewer/TextWindow.h"

#include <algorithm>

TextWindow::TextWindow(dos::Runtime& dos, std::string_view path) : dos_(dos) {
  bool opened = false;
  {
    dos::TestedIo tested(dos_);
    dos_.Assign(file_, path);
    dos_.ResetForReading(file_, 1);
    opened = dos_.IOResult() == 0;
  }
  if (!opened) return;
  length_ = dos_.FileSize(file_);
  const auto size = static_cast<uint16_t>(
      std::min<int64_t>({length_, dos::MaxBlock, static_cast<int64_t>(dos_.MaxAvail())}));
  if (size == 0) {
    // No room for a window: nothing of the file can be read, so it shows
    // as an empty page.
    length_ = 0;
    return;
  }
  window_ = dos::HeapBlock(dos_, size);
  dos::TestedIo tested(dos_);  // a failed first read leaves the window as it is
  uint16_t done = 0;
  dos_.BlockRead(file_, window_.Data(), size, done);
  dos_.IOResult();
}

std::span<const uint8_t> TextWindow::Holding(int32_t pos) {
  const int32_t size = window_.Size();
  if (pos < start_ || pos - start_ >= size) {
    start_ = pos / size * size;
    const auto valid = static_cast<uint16_t>(std::min<int32_t>(size, length_ - start_));
    dos::TestedIo tested(dos_);
    uint16_t done = 0;
    dos_.Seek(file_, start_);
    dos_.BlockRead(file_, window_.Data(), valid, done);
    dos_.IOResult();
  }
  return window_.Bytes();
}

void TextWindow::Close() {
  if (file_.Handle != -1) dos_.Close(file_);
}
