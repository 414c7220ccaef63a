#pragma once
#include <sys/stat.h>
#include <cstdint>
#include <memory>
#include <string>

#include "pc/FileTail.h"

// One file opened through DOS, with the file pointer DOS keeps for it and a
// window of the file held in memory. Reads and writes inside the window cost
// no system call, so a program that positions and writes one small record at
// a time runs at memory speed; what was written is read back from the window
// before it reaches the disk. The window goes to the disk when the file
// pointer leaves it, written behind while the program goes on, and when the
// file is closed. Every other call on the host file waits for the writes
// behind first, so that the file reads and ends as if written at once.
//
// A file must not be open twice at once: each handle has its own window.
//
// A member of an archive is open for reading only, over its unpacked bytes,
// which need no window. So is a host file opened for reading with its tail
// already in memory: reads inside the tail take it from there, and the host
// file is opened at the first read outside it. A file gone by then reads
// as if cut off there.
namespace pc {

class WriteBehind;

class DosOpenFile {
 public:
  // `access` is one of Dos::OpenRead, OpenWrite, OpenReadWrite. A file
  // created over old bytes it keeps for their storage is opened with `size`
  // 0 and those bytes' count as `staleSize`: they read as gone, are written
  // over in place, and what is left of them is cut off at the close. With
  // `keepsOldBytes` the bytes a cut leaves past the end are kept so too.
  //
  // With `behind`, windows the file pointer leaves are written behind the
  // program's back; without, at once.
  DosOpenFile(int fd, uint8_t access, uint64_t size, uint64_t staleSize = 0,
              WriteBehind* behind = nullptr, bool keepsOldBytes = false);
  explicit DosOpenFile(std::shared_ptr<const std::string> bytes);
  // The regular host file at `hostPath` that `st` describes, whose `tail` is read.
  DosOpenFile(std::string hostPath, const struct stat& st, FileTail tail);
  ~DosOpenFile();
  DosOpenFile(const DosOpenFile&) = delete;
  DosOpenFile& operator=(const DosOpenFile&) = delete;

  // Both give 0 or a DOS error code; `done` counts the bytes moved. Fewer
  // bytes than asked is no error, as in DOS: at the end of the file for a
  // read, on a full disk for a write.
  uint16_t Read(void* buffer, uint32_t count, uint32_t& done);
  uint16_t Write(const void* buffer, uint32_t count, uint32_t& done);

  void Seek(uint32_t position) { position_ = position; }
  // Cuts the file off at the file pointer; a pointer at or past the end
  // leaves it as it is. A file that keeps its old bytes for their storage
  // keeps these too, as old bytes: nothing is asked of the host, unless the
  // host file may end short of the cut.
  uint16_t Truncate();
  uint32_t Position() const { return position_; }
  uint32_t Size() const { return static_cast<uint32_t>(size_); }
  // The old bytes past the end that still take room on the disk.
  uint64_t StaleBytes() const { return hostSize_ > size_ ? hostSize_ - size_ : 0; }

  // Writes the window out and closes; false when something written could
  // not be stored (a full disk).
  bool Close();

  static constexpr uint32_t WindowSize = 32 * 1024;

  // The largest file DOS can hold.
  static constexpr uint64_t MaxSize = 0x7FFFFFFF;

 private:
  static constexpr uint32_t Alignment = 4096;

  bool InMemory(uint64_t position, uint64_t count) const {
    return bytes_ && position >= bytesFrom_ && position + count <= bytesFrom_ + bytes_->size();
  }
  // Opens the host file a read needs; false when it is gone.
  bool OpenHostFile();
  bool InWindow(uint64_t position) const {
    return loaded_ && position >= windowStart_ && position < windowStart_ + WindowSize;
  }
  // Waits for the writes behind; false once any write has failed.
  bool WaitForWrites();
  // Writes the window out now; false once any write has failed.
  bool Flush();
  // Sends the window's changes on as the file pointer leaves it: behind the
  // program's back going on, at once going back. False, with nothing sent,
  // once a write has failed.
  bool LeaveWindow();
  void LoadWindow(uint64_t position);
  void DropStaleBytes();
  // Makes the host file reach the file's end, after a cut that dropped the
  // window whose writing would have made it.
  void ExtendHostFileToEnd();
  // Readies a write at the file pointer; false when nothing can be written
  // (a write has failed, the pointer is at the largest size).
  bool PrepareWrite();
  // Puts bytes into the window at `offset` and moves the file pointer on.
  void StoreInWindow(uint32_t offset, const uint8_t* bytes, uint32_t count);

  int fd_;
  std::shared_ptr<const std::string> bytes_;
  uint64_t bytesFrom_ = 0;  // where bytes_ begin in the file
  // The host file still to be opened, which must be the one it was.
  std::string hostPath_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  uint8_t access_;
  uint64_t size_;
  uint32_t position_ = 0;
  std::unique_ptr<uint8_t[]> window_;
  WriteBehind* behind_ = nullptr;
  bool loaded_ = false;
  uint64_t windowStart_ = 0;
  // What the window holds: every byte of the file from windowStart_ on, up
  // to the file's end or the window's.
  uint32_t windowLength_ = 0;
  uint32_t dirtyFrom_ = 0, dirtyTo_ = 0;  // dirty when dirtyTo_ > dirtyFrom_
  bool writeFailed_ = false;
  bool keepsOldBytes_ = false;
  uint64_t hostSize_;  // the host file's length, old bytes included
};

}  // namespace pc
