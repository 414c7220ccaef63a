#include "ansi/SourceWindow.h"

#include <algorithm>

#include "pc/RunTimeError.h"
#include "platform/OpenForReading.h"

bool SourceWindow::Open(std::string_view name) {
  dos::Assign(file_, dos::PathStr(name));
  ResetForReading(file_, 1);
  if (dos::IOResult() != 0) return false;

  SourceLength = dos::FileSize(file_);
  const int64_t largest = dos::MaxAvail();
  size_ = static_cast<uint16_t>(std::min<int64_t>({SourceLength, dos::MaxBlock, largest}));
  if (SourceLength > 0 && size_ == 0) {
    // Not one byte of window to be had: the program is out of heap.
    dos::Close(file_);
    throw pc::RunTimeError(203);
  }
  buffer_ = size_ == 0 ? nullptr : static_cast<uint8_t*>(dos::GetMem(size_));
  end_ = 0;
  if (size_ > 0) Load(0);
  return true;
}

uint8_t SourceWindow::Reload(int32_t pos) {
  Load(pos - pos % size_);
  // The file may have shrunk below pos since it was sized.
  return pos < SourceLength ? buffer_[pos - (end_ - size_)] : 0;
}

// A file that shrinks while it is read (another program truncating it) ends
// where its bytes end: a short read is the new end of the source, not a read
// error. A real read error stays pending as ever.
void SourceWindow::Load(int32_t start) {
  // Reading on past the window is the moment to ask whether to go on; a
  // step back into bytes already read is not.
  if (start >= end_ && start > 0 && stopAsked_ && stopAsked_()) {
    SourceLength = std::min(SourceLength, start);
    return;
  }
  const auto wanted = static_cast<uint16_t>(std::min<int32_t>(size_, SourceLength - start));
  uint16_t done = 0;
  dos::Seek(file_, start);
  dos::BlockRead(file_, buffer_, wanted, done);
  if (done < wanted) SourceLength = start + done;
  end_ = start + size_;
}

void SourceWindow::Close(uint16_t failure) {
  // The pending error is taken first, so that the close itself still runs.
  if (failure == 0) failure = dos::IOResult();
  dos::Close(file_);
  if (failure == 0) failure = dos::IOResult();
  if (failure != 0) throw pc::RunTimeError(failure, dos::FailureCause(failure));
  if (buffer_ != nullptr) dos::FreeMem(buffer_, size_);
  buffer_ = nullptr;
}
