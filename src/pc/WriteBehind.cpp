#include "pc/WriteBehind.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "pc/PositionedIo.h"
#include "pc/SignalFreeThread.h"

namespace pc {

// Each thread wakes the other only when it waits, and after letting go of
// the lock, which the woken one would otherwise wait for at once.

WriteBehind::~WriteBehind() {
  WaitForWrites(-1);
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_one();
  thread_.join();
}

bool WriteBehind::QueueWrite(int fd, std::unique_ptr<uint8_t[]>& buffer, uint32_t from, uint32_t to,
                             uint64_t offset) {
  std::unique_lock lock(mutex_);
  if (owner_ == std::thread::id()) owner_ = std::this_thread::get_id();
  CheckOwner("QueueWrite");
  if (queued_ == Slots) WaitUntil(lock, Slots - 1);
  if (HasFailed(fd)) return false;
  Write& write = queue_[(next_ + queued_) % Slots];
  std::swap(write.Buffer, buffer);
  write.Fd = fd, write.From = from, write.To = to, write.Offset = offset;
  ++queued_;
  const bool wake = queued_ >= Batch && WakeWriter();
  lock.unlock();
  if (!buffer) buffer = std::make_unique_for_overwrite<uint8_t[]>(bufferSize_);
  if (wake) work_.notify_one();
  return true;
}

bool WriteBehind::WaitForWrites(int fd) {
  std::unique_lock lock(mutex_);
  // With the writer asleep, the writes left are made here: waking it would
  // take longer. Awake, it is left to finish them.
  if (writing_) WaitUntil(lock, 0);
  while (queued_ > 0) WriteNext(lock);
  return !HasFailed(fd);
}

void WriteBehind::ForgetFailures(int fd) {
  const std::lock_guard lock(mutex_);
  std::erase(failed_, fd);
}

// Cheap enough to be made at every call in every build: a buffer handed
// out from two threads is copied from while it is filled again, which no
// test would catch every time.
void WriteBehind::CheckOwner(const char* call) const {
  if (owner_ == std::this_thread::get_id()) return;
  std::fprintf(stderr, "WriteBehind::%s: called from a thread other than the one that queues\n",
               call);
  std::abort();
}

bool WriteBehind::HasFailed(int fd) const {
  return std::find(failed_.begin(), failed_.end(), fd) != failed_.end();
}

uint64_t WriteBehind::Read(int fd, uint64_t offset, uint8_t* bytes, uint64_t count) {
  // The writes queued before the disk is read, since one finished meanwhile
  // may or may not be in what it gives. Only this thread, the owner, hands
  // buffers out, so the queued ones stay as they are while they are copied
  // from, even once written; the queue itself is read under the lock.
  std::array<Write*, Slots> waiting{};
  int n = 0;
  {
    const std::lock_guard lock(mutex_);
    if (owner_ != std::thread::id()) CheckOwner("Read");
    for (int i = 0; i < queued_; ++i) {
      Write& write = queue_[(next_ + i) % Slots];
      if (write.Fd == fd) waiting[n++] = &write;
    }
  }
  uint64_t got = ReadFully(fd, bytes, count, offset);
  // The file on the disk may not reach as far yet as the writes will make
  // it: up to there, what the disk does not have is a gap, zeros, until a
  // write's bytes go over it.
  uint64_t end = 0;
  for (int i = 0; i < n; ++i) end = std::max(end, waiting[i]->Offset + waiting[i]->To);
  if (end > offset + got) {
    const uint64_t reach = std::min(count, end - offset);
    std::memset(bytes + got, 0, reach - got);
    got = reach;
  }
  for (int i = 0; i < n; ++i) {
    const Write& write = *waiting[i];
    const uint64_t from = std::max(write.Offset + write.From, offset);
    const uint64_t to = std::min(write.Offset + write.To, offset + count);
    if (from < to) {
      std::memcpy(bytes + (from - offset), write.Buffer.get() + (from - write.Offset), to - from);
    }
  }
  return got;
}

// The write at the head stays queued while it is written, so that its buffer
// is not handed out again.
void WriteBehind::WriteNext(std::unique_lock<std::mutex>& lock) {
  const Write& write = queue_[next_];
  lock.unlock();
  const uint32_t count = write.To - write.From;
  const bool stored = WriteFully(write.Fd, write.Buffer.get() + write.From, count,
                                 write.Offset + write.From) == count;
  lock.lock();
  if (!stored && !HasFailed(write.Fd)) failed_.push_back(write.Fd);
  next_ = (next_ + 1) % Slots;
  --queued_;
}

void WriteBehind::WaitUntil(std::unique_lock<std::mutex>& lock, int queued) {
  if (WakeWriter()) {
    lock.unlock();
    work_.notify_one();
    lock.lock();
  }
  waiting_ = true;
  done_.wait(lock, [this, queued] { return queued_ <= queued; });
  waiting_ = false;
}

bool WriteBehind::WakeWriter() {
  if (writing_) return false;
  writing_ = true;
  if (!thread_.joinable()) {
    thread_ = StartSignalFree<std::thread>(&WriteBehind::RunWriter, this);
  }
  return true;
}

void WriteBehind::RunWriter() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return writing_ || stopping_; });
    if (!writing_) return;
    while (queued_ > 0) {
      WriteNext(lock);
      if (waiting_) {
        lock.unlock();
        done_.notify_one();
        lock.lock();
      }
    }
    writing_ = false;
  }
}

}  // namespace pc
