#pragma once
#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Writes to host files that go on while the program does, in order, as a
// disk cache that writes behind does: a picture's cells reach the page cache
// on another processor while the next ones are being worked out. One for the
// whole DOS, so that its thread is started once, not for each file.
//
// Each write hands over the buffer that holds its bytes and takes a free
// one back. The writer is woken once a few writes wait, not for each: waking
// a thread costs more than a write takes; until that many ever wait, the
// writes are made without one, so that a program with small files never
// starts it. The thread uses no processor time between writes, and takes no
// signals, which stay the main thread's.
//
// One thread queues the writes and reads them back, the first to queue one;
// QueueWrite or Read from any other stops the program, as the buffers would
// be filled again while they are copied from.
namespace pc {

class WriteBehind {
 public:
  // Buffers of `bufferSize` bytes.
  explicit WriteBehind(uint32_t bufferSize) : bufferSize_(bufferSize) {}
  // Writes what is still waiting and ends the thread.
  ~WriteBehind();
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  // Queues the write of bytes `from` to `to` of `buffer`, which holds the
  // bytes of file `fd` from `offset` on, and puts a free buffer in
  // `buffer`'s place, its bytes undefined; waits when every buffer is taken.
  // False, with nothing queued, once a write to the file has failed.
  bool QueueWrite(int fd, std::unique_ptr<uint8_t[]>& buffer, uint32_t from, uint32_t to,
                  uint64_t offset);
  // Waits until every queued write is on the disk; false once a write to
  // file `fd` has failed (a full disk): the failure stays until ForgetFailures.
  bool WaitForWrites(int fd);
  // Drops the failures of file `fd`, closed once its writes are done:
  // its number may name another file next.
  void ForgetFailures(int fd);
  // Reads `count` bytes of file `fd` from `offset` on into `bytes` as if
  // every queued write had reached the disk, without waiting for them: the
  // bytes they hold are taken from their buffers. Gives the bytes read, as
  // ReadFully does.
  uint64_t Read(int fd, uint64_t offset, uint8_t* bytes, uint64_t count);

 private:
  static constexpr int Slots = 8;  // buffers in the queue
  static constexpr int Batch = 4;  // queued writes that wake the writer

  struct Write {
    int Fd = -1;
    std::unique_ptr<uint8_t[]> Buffer;
    uint32_t From = 0, To = 0;
    uint64_t Offset = 0;
  };

  // The rest with the lock held.
  //
  // Marks the writer awake, starting its thread the first time; true when it
  // has to be woken, as it was asleep.
  bool WakeWriter();
  // Wakes the writer and waits until no more than `queued` writes wait.
  void WaitUntil(std::unique_lock<std::mutex>& lock, int queued);
  void WriteNext(std::unique_lock<std::mutex>& lock);  // the write at the head of the queue
  // Stops the program unless the owner calls: a call from another thread
  // is a fault in it.
  void CheckOwner(const char* call) const;
  bool HasFailed(int fd) const;
  void RunWriter();

  const uint32_t bufferSize_;
  std::mutex mutex_;
  std::condition_variable work_, done_;
  // A ring: the writes from next_ on, queued_ of them, wait; the slots after
  // them hold free buffers, or none yet.
  std::array<Write, Slots> queue_;
  int next_ = 0, queued_ = 0;
  bool writing_ = false;  // the writer is awake and on the queue
  bool waiting_ = false;  // the program waits for the writer
  bool stopping_ = false;
  std::vector<int> failed_;  // the files a write to which has failed
  // The one thread that queues writes and reads them back (see Read): the
  // first to queue one.
  std::thread::id owner_;
  std::thread thread_;
};

}  // namespace pc
