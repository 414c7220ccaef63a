#include "ansi/SourceWindow.h"

#include <algorithm>

#include "pc/RunTimeError.h"

// A conversion cut short leaves its source closed: the pending error, if any,
// is dropped with it, since whatever is unwinding ends the conversion anyway.
SourceWindow::~SourceWindow() {
  if (file_.Handle < 0) return;
  const dos::TestedIo tested(dos_);
  dos_.IOResult();
  dos_.Close(file_);
  dos_.IOResult();
}

bool SourceWindow::Open(std::string_view name) {
  dos_.Assign(file_, dos::PathStr(name));
  dos_.ResetForReading(file_, 1);
  if (dos_.IOResult() != 0) return false;

  length_ = dos_.FileSize(file_);
  const int64_t largest = dos_.MaxAvail();
  const auto size = static_cast<uint16_t>(std::min<int64_t>({length_, dos::MaxBlock, largest}));
  if (length_ > 0 && size == 0) {
    // Not one byte of window to be had: the program is out of heap.
    dos_.Close(file_);
    throw pc::RunTimeError(203);
  }
  window_ = dos::HeapBlock(dos_, size);
  end_ = 0;
  if (size > 0) Load(0);
  return true;
}

uint8_t SourceWindow::Reload(int32_t pos) {
  Load(pos - pos % window_.Size());
  // The file may have shrunk below pos since it was sized.
  return pos < length_ ? window_.Data()[pos - (end_ - window_.Size())] : 0;
}

// A file that shrinks while it is read (another program truncating it) ends
// where its bytes end: a short read is the new end of the source, not a read
// error. A real read error stays pending as ever.
void SourceWindow::Load(int32_t start) {
  // Reading on past the window is the moment to ask whether to go on; a
  // step back into bytes already read is not.
  if (start >= end_ && start > 0 && stopAsked_ && stopAsked_()) {
    length_ = std::min(length_, start);
    return;
  }
  const uint16_t size = window_.Size();
  const auto wanted = static_cast<uint16_t>(std::min<int32_t>(size, length_ - start));
  uint16_t done = 0;
  dos_.Seek(file_, start);
  dos_.BlockRead(file_, window_.Data(), wanted, done);
  if (done < wanted) length_ = start + done;
  end_ = start + size;
}

void SourceWindow::Close(uint16_t failure) {
  // The pending error is taken first, so that the close itself still runs.
  if (failure == 0) failure = dos_.IOResult();
  dos_.Close(file_);
  if (failure == 0) failure = dos_.IOResult();
  window_.Release();
  if (failure != 0) throw pc::RunTimeError(failure, dos_.FailureCause(failure));
}
