#include "pc/DosOpenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstring>

#include "pc/Dos.h"
#include "pc/PositionedIo.h"
#include "pc/WriteBehind.h"

namespace pc {

DosOpenFile::DosOpenFile(int fd, uint8_t access, uint64_t size, uint64_t staleSize,
                         WriteBehind* behind, bool keepsOldBytes)
    : fd_(fd),
      access_(access),
      size_(std::min(size, MaxSize)),
      behind_(behind),
      keepsOldBytes_(keepsOldBytes),
      hostSize_(size_ + staleSize) {}

DosOpenFile::DosOpenFile(std::shared_ptr<const std::string> bytes)
    : fd_(-1),
      bytes_(std::move(bytes)),
      access_(Dos::OpenRead),
      size_(bytes_->size()),
      hostSize_(size_) {}

DosOpenFile::DosOpenFile(std::string hostPath, const struct stat& st, FileTail tail)
    : fd_(-1),
      bytes_(std::move(tail.Bytes)),
      bytesFrom_(tail.From),
      hostPath_(std::move(hostPath)),
      device_(st.st_dev),
      inode_(st.st_ino),
      access_(Dos::OpenRead),
      size_(std::min(static_cast<uint64_t>(st.st_size), MaxSize)),
      hostSize_(size_) {}

DosOpenFile::~DosOpenFile() {
  if (fd_ >= 0) Close();
}

bool DosOpenFile::WaitForWrites() {
  if (behind_ && !behind_->WaitForWrites(fd_)) writeFailed_ = true;
  return !writeFailed_;
}

bool DosOpenFile::Flush() {
  WaitForWrites();
  if (dirtyTo_ > dirtyFrom_) {
    const uint32_t length = dirtyTo_ - dirtyFrom_;
    if (WriteFully(fd_, window_.get() + dirtyFrom_, length, windowStart_ + dirtyFrom_) != length) {
      writeFailed_ = true;
    }
    dirtyFrom_ = dirtyTo_ = 0;
  }
  return !writeFailed_;
}

// Going on past the window, as a file written from start to end does, its
// changes are written behind the program's back from the buffer that holds
// them, and the window goes on in another. Going back, they are written at
// once: a program that moves to and fro over a file would otherwise queue
// the same bytes again and again, and read them back from the queue.
bool DosOpenFile::LeaveWindow() {
  if (writeFailed_) return false;
  if (dirtyTo_ > dirtyFrom_) {
    if (!behind_ || position_ < windowStart_ + WindowSize) return Flush();
    if (!behind_->QueueWrite(fd_, window_, dirtyFrom_, dirtyTo_, windowStart_)) {
      writeFailed_ = true;
      return false;
    }
    dirtyFrom_ = dirtyTo_ = 0;
  }
  return true;
}

// A window is placed to hold what is likely to come next. Going on past its
// end, or anywhere the file's end is within reach, it starts at the page of
// the position. Going back, with the end out of reach, it ends at that page,
// so that a program that works its way back through the file a little at a
// time (a picture drawn upward) finds the next bytes already there, rather
// than reading a whole window for each step.
void DosOpenFile::LoadWindow(uint64_t position) {
  if (!window_) window_ = std::make_unique_for_overwrite<uint8_t[]>(WindowSize);
  const uint64_t page = position - position % Alignment;
  const bool goingBack = loaded_ && position < windowStart_ && size_ > page + WindowSize;
  windowStart_ = goingBack && page >= WindowSize - Alignment ? page - (WindowSize - Alignment)
                 : goingBack                                 ? 0
                                                             : page;
  const uint64_t wanted =
      size_ > windowStart_ ? std::min<uint64_t>(WindowSize, size_ - windowStart_) : 0;
  // Writing on at the end reads nothing. Bytes read back may still be on
  // their way to the disk: they are taken from the writes behind.
  const uint64_t got = behind_ ? behind_->Read(fd_, windowStart_, window_.get(), wanted)
                               : ReadFully(fd_, window_.get(), wanted, windowStart_);
  // A file cut short by someone else ends where the data ends.
  if (got < wanted) size_ = windowStart_ + got;
  windowLength_ = static_cast<uint32_t>(got);
  loaded_ = true;
}

uint16_t DosOpenFile::Read(void* buffer, uint32_t count, uint32_t& done) {
  done = 0;
  if (access_ == Dos::OpenWrite) return Dos::AccessDenied;
  if (position_ >= size_) return 0;
  const uint64_t wanted = std::min<uint64_t>(count, size_ - position_);
  auto* out = static_cast<uint8_t*>(buffer);
  if (InMemory(position_, wanted)) {
    std::memcpy(out, bytes_->data() + (position_ - bytesFrom_), wanted);
    done = static_cast<uint32_t>(wanted);
    position_ += done;
    return 0;
  }
  if (fd_ < 0 && !OpenHostFile()) {
    // As a file cut short by someone else, it ends where it could not be read.
    size_ = position_;
    return 0;
  }
  if (wanted >= WindowSize) {
    // A large block goes straight to the caller; the window only has to be
    // on the disk first.
    Flush();
    done = static_cast<uint32_t>(ReadFully(fd_, out, wanted, position_));
    position_ += done;
    return 0;
  }
  while (done < wanted) {
    if (!InWindow(position_)) {
      LeaveWindow();
      LoadWindow(position_);
    }
    const uint64_t offset = position_ - windowStart_;
    if (offset >= windowLength_) break;
    const uint32_t chunk =
        static_cast<uint32_t>(std::min<uint64_t>(wanted - done, windowLength_ - offset));
    std::memcpy(out + done, window_.get() + offset, chunk);
    position_ += chunk;
    done += chunk;
  }
  return 0;
}

bool DosOpenFile::OpenHostFile() {
  const std::string hostPath = std::move(hostPath_);
  hostPath_.clear();
  bytes_.reset();
  if (hostPath.empty()) return false;
  // Non-blocking, so that something put in the file's place cannot stop the program.
  const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  if (fstat(fd, &st) != 0 || st.st_dev != device_ || st.st_ino != inode_) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

// Old bytes kept for their storage must never show through: a write that
// leaves a gap past the end cuts them off first, so the gap reads as zeros.
void DosOpenFile::DropStaleBytes() {
  if (hostSize_ <= size_) return;
  WaitForWrites();
  if (ftruncate(fd_, static_cast<off_t>(size_)) != 0) writeFailed_ = true;
  hostSize_ = size_;
}

// Every write at the file pointer takes this step first, the common one
// into the window as much as any other: a gap it leaves past the end must
// read as zeros, wherever the window lies.
bool DosOpenFile::PrepareWrite() {
  if (writeFailed_ || position_ >= MaxSize) return false;
  if (position_ > size_) DropStaleBytes();
  return true;
}

uint16_t DosOpenFile::Write(const void* buffer, uint32_t count, uint32_t& done) {
  done = 0;
  if (access_ == Dos::OpenRead) return Dos::AccessDenied;
  if (!PrepareWrite()) return 0;
  // The common case first: a few bytes that fit in the window as it is.
  if (InWindow(position_) && count != 0 && count <= WindowSize - (position_ - windowStart_) &&
      position_ + uint64_t{count} <= MaxSize) {
    StoreInWindow(static_cast<uint32_t>(position_ - windowStart_),
                  static_cast<const uint8_t*>(buffer), count);
    done = count;
    return 0;
  }
  const uint32_t wanted = static_cast<uint32_t>(std::min<uint64_t>(count, MaxSize - position_));
  const auto* in = static_cast<const uint8_t*>(buffer);
  if (wanted >= WindowSize) {
    if (!Flush()) return 0;
    loaded_ = false;
    done = static_cast<uint32_t>(WriteFully(fd_, in, wanted, position_));
    if (done < wanted) writeFailed_ = true;
    position_ += done;
    size_ = std::max<uint64_t>(size_, position_);
    hostSize_ = std::max(hostSize_, size_);
    return 0;
  }
  while (done < wanted) {
    if (!InWindow(position_)) {
      if (!LeaveWindow()) return 0;
      LoadWindow(position_);
    }
    const uint32_t offset = static_cast<uint32_t>(position_ - windowStart_);
    const uint32_t chunk = std::min(wanted - done, WindowSize - offset);
    StoreInWindow(offset, in + done, chunk);
    done += chunk;
  }
  return 0;
}

// The window's bytes past the new end are gone: not one of them is written
// out any more, and none is read back.
uint16_t DosOpenFile::Truncate() {
  if (access_ == Dos::OpenRead) return Dos::AccessDenied;
  if (position_ >= size_) return 0;
  size_ = position_;
  bool windowDropped = false;
  if (loaded_) {
    const uint32_t kept = static_cast<uint32_t>(
        std::min<uint64_t>(windowLength_, size_ - std::min(size_, windowStart_)));
    windowDropped = kept == 0 && dirtyTo_ > dirtyFrom_;
    windowLength_ = kept;
    dirtyTo_ = std::min(dirtyTo_, kept);
    if (dirtyTo_ <= dirtyFrom_) dirtyFrom_ = dirtyTo_ = 0;
  }
  if (!keepsOldBytes_) DropStaleBytes();
  else if (windowDropped) ExtendHostFileToEnd();
  return writeFailed_ ? Dos::DiskFull : 0;
}

// A window written past the end of the host file stands for the gap before
// it too: written, it would have made the host file reach over the gap.
// Cut off whole, it leaves the gap to the host file, which may end short of
// the cut: it is made to reach it, the gap read as zeros, and keeps any old
// bytes it holds beyond.
void DosOpenFile::ExtendHostFileToEnd() {
  WaitForWrites();
  struct stat st {};
  if (fstat(fd_, &st) != 0) {
    writeFailed_ = true;
    return;
  }
  hostSize_ = std::max(static_cast<uint64_t>(st.st_size), size_);
  if (static_cast<uint64_t>(st.st_size) < size_ && ftruncate(fd_, static_cast<off_t>(size_)) != 0)
    writeFailed_ = true;
}

void DosOpenFile::StoreInWindow(uint32_t offset, const uint8_t* bytes, uint32_t count) {
  uint32_t dirtyFrom = offset;
  if (offset > windowLength_) {
    // Past the end of the file: the gap reads as zeros, as on the disk.
    std::memset(window_.get() + windowLength_, 0, offset - windowLength_);
    dirtyFrom = windowLength_;
  }
  std::memcpy(window_.get() + offset, bytes, count);
  const uint32_t end = offset + count;
  if (dirtyTo_ > dirtyFrom_) {
    dirtyFrom_ = std::min(dirtyFrom_, dirtyFrom);
    dirtyTo_ = std::max(dirtyTo_, end);
  } else {
    dirtyFrom_ = dirtyFrom;
    dirtyTo_ = end;
  }
  windowLength_ = std::max(windowLength_, end);
  position_ += count;
  if (position_ > size_) size_ = position_;
  if (size_ > hostSize_) hostSize_ = size_;
}

bool DosOpenFile::Close() {
  if (fd_ >= 0) {
    Flush();
    DropStaleBytes();
    if (behind_) behind_->ForgetFailures(fd_);
    ::close(fd_);
  }
  fd_ = -1;
  bytes_.reset();
  return !writeFailed_;
}

}  // namespace pc
