#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/PString.h"

namespace pc {
class Dos;
class Heap;
class Machine;
}  // namespace pc

namespace bios {
class Services;
}

// The program's side of DOS: record files with the I/O result, directory
// search, the current directory, paths, and the heap.
//
// I/O checking works as a DOS compiler's run-time does it. Outside a
// TestedIo scope every file operation is checked: when it fails, or when an
// earlier error is still pending, the program stops with run-time error N
// (a pc::RunTimeError is thrown; it ends the program where its run began).
// Inside a TestedIo scope a failure only leaves its code pending (further
// file operations are skipped while one is pending) until IOResult reads and
// clears it.
namespace dos {

using PathStr = PString<79>;
using DirStr = PString<67>;
using NameStr = PString<8>;
using ExtStr = PString<4>;

enum : uint8_t { FileModeRead = 0, FileModeWrite = 1, FileModeReadWrite = 2 };

// A file variable: a name bound by Assign, then a handle while open.
struct File {
  PathStr Name;
  int Handle = -1;  // DOS handle while open, -1 when closed
  uint16_t RecordSize = 0;
};

// Directory search.
struct SearchRec {
  uint8_t Attr = 0;
  int32_t Time = 0;
  int32_t Size = 0;
  PString<12> Name;
  uint32_t Handle = 0;  // which search of the DOS kernel this record continues
};

enum : uint8_t {
  ReadOnly = 0x01,
  Hidden = 0x02,
  SysFile = 0x04,
  VolumeID = 0x08,
  Directory = 0x10,
  Archive = 0x20,
  AnyFile = 0x3F
};

constexpr std::size_t MaxFolderPath = 64;
// Heap: blocks of at most 65528 bytes.
constexpr uint32_t MaxBlock = 65528;

class Runtime;

// A tested scope of the runtime it is made on (see above).
class TestedIo {
 public:
  explicit TestedIo(Runtime& dos);
  ~TestedIo();
  TestedIo(const TestedIo&) = delete;
  TestedIo& operator=(const TestedIo&) = delete;

 private:
  Runtime& dos_;
};

// A block of the DOS heap, given back when the block ends: the size it was
// taken with goes back with it, so no caller pairs a free by hand.
class HeapBlock {
 public:
  HeapBlock() = default;
  // Size 0 gives an empty block; a block that cannot be had stops the
  // program with run-time error 203 (a pc::RunTimeError is thrown).
  HeapBlock(Runtime& dos, uint16_t size);
  ~HeapBlock() { Release(); }
  HeapBlock(HeapBlock&& other) noexcept;
  HeapBlock& operator=(HeapBlock&& other) noexcept;
  HeapBlock(const HeapBlock&) = delete;
  HeapBlock& operator=(const HeapBlock&) = delete;

  uint8_t* Data() const { return data_; }
  uint16_t Size() const { return size_; }
  std::span<uint8_t> Bytes() const { return {data_, size_}; }
  bool Empty() const { return data_ == nullptr; }
  // Gives the block back now.
  void Release();

 private:
  pc::Heap* heap_ = nullptr;
  uint8_t* data_ = nullptr;
  uint16_t size_ = 0;
};

// DOS as the program's run-time library offers it, over the machine it is
// given. One per machine: it keeps the open mode, the last search's error
// and what the last failure was; the pending error lives in the machine.
class Runtime {
 public:
  Runtime(pc::Machine& machine, bios::Services& bios);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The open mode Reset uses; the system's standard is read and write (2).
  uint8_t FileMode() const { return fileMode_; }
  void SetFileMode(uint8_t mode) { fileMode_ = mode; }

  void Assign(File& f, std::string_view name);
  // Both close the file first when it is open. A record size of 0 counts as 1.
  void Reset(File& f, uint16_t recordSize);    // open an existing file in FileMode
  void Rewrite(File& f, uint16_t recordSize);  // create or empty, open for read and write
  // Opens an existing file asking DOS for read access only. The standard
  // open mode also asks for write access, which refuses art the user may
  // read but not write: read-only files, read-only media, someone else's
  // shared folder. The open mode is left as it was.
  void ResetForReading(File& f, uint16_t recordSize);
  // As ResetForReading, for a look at no more than the file's record: a
  // member of a pack that would cost too much to unpack for it is not
  // opened (pc::Dos::OpenToGlance).
  void ResetForGlance(File& f, uint16_t recordSize);
  int32_t FileSize(File& f);  // in records
  // The bytes free on the disk that holds the file of that name; -1 when that
  // cannot be told.
  int64_t DiskFree(std::string_view name);
  int32_t FilePos(File& f);
  void Seek(File& f, int32_t record);
  void Truncate(File& f);                                 // cut off at the current position
  void BlockRead(File& f, void* buffer, uint16_t count);  // fewer than count: 100
  void BlockRead(File& f, void* buffer, uint16_t count, uint16_t& done);  // fewer is not an error
  void BlockWrite(File& f, const void* buffer, uint16_t count);
  void Read(File& f, void* record);  // one record
  void Close(File& f);               // not open: 103
  void Erase(File& f);
  uint16_t IOResult();
  // What an error code means, with the operation and the file of the last
  // failure that had it: "the disk is full (writing the cell file in DIR)".
  // For the report of a run-time error the program raises itself after taking
  // the code with IOResult.
  std::string FailureCause(uint16_t code);
  // Where a person finds the file a DOS path names: its host path, or for a
  // member of a pack the pack's host path with the member's name.
  std::string HostNameFor(std::string_view name);
  // The host's own (long) names of a folder's entries by their DOS names, in
  // code page 437, and the folder's host path; empty where the folder cannot
  // be listed.
  std::unordered_map<std::string, std::string> HostNamesIn(std::string_view folder);
  std::string HostFolderOf(std::string_view folder);
  // How many entries of a folder its listing leaves out: a pack too large
  // for what its listing may hold keeps the names that sort first.
  uint64_t UnlistedIn(std::string_view folder);
  // The DOS path of a host folder or file, through a drive of its own where
  // it lies deep: "/home/ann/art" is "C:\HOME\ANN\ART".
  std::string DosPathOf(std::string_view hostPath);

  // A pattern such as "C:\ART\*.ANS" (* and ? within each part of an 8.3
  // name) and an attribute mask: hidden, system and directory entries are
  // found only when their bits are in the mask; exactly VolumeID finds the
  // drive's label, whatever folder the pattern names.
  void FindFirst(std::string_view pattern, uint8_t attrMask, SearchRec& found);
  void FindNext(SearchRec& found);
  // Of the last FindFirst or FindNext: 0 found, 2 no name to look for
  // ("C:\ART\"), 3 path not found, 15 no such drive, 18 no more files.
  uint16_t DosError() const { return lastSearchError_; }

  // The current directory of a drive (0 = current drive, 1 = A, 3 = C):
  // "C:\ART", "C:\"; a drive that does not answer gives its root.
  DirStr GetDir(uint8_t drive = 0);
  // Full path in upper case with drive and current directory supplied, "."
  // and ".." resolved, slashes as backslashes; a final backslash stays. The
  // names are only spelled out, not looked up.
  PathStr FExpand(std::string_view path);
  // The folder a path names, as a full path of at most MaxFolderPath
  // characters, without a final backslash but at a root: a folder farther
  // down is the root of a drive of its own, and ".." above such a root leads
  // to the folder above it. Empty when the path names no folder (or no drive
  // letter is left for it).
  DirStr ReachFolder(std::string_view path);
  // Directory up to its last backslash, slash or colon; name; extension from
  // the name's last dot on. Each is cut to its length.
  static void FSplit(std::string_view path, DirStr& dir, NameStr& name, ExtStr& ext);

  // The largest block a HeapBlock can have now.
  uint32_t MaxAvail();

 private:
  friend class TestedIo;
  friend class HeapBlock;

  pc::Dos& Kernel();
  pc::Heap& TheHeap();
  uint16_t PendingError();
  void SetPendingError(uint16_t code);
  uint16_t TestedScopes();
  void SetTestedScopes(uint16_t depth);
  [[noreturn]] void Stop();
  bool MayRun();
  void Fail(uint16_t code, std::string_view doing, const File& f);
  bool MayRunOn(const File& f, std::string_view doing);
  void CloseQuietly(File& f);
  void Opened(File& f, uint16_t error, uint16_t handle, uint16_t recordSize,
              std::string_view doing);
  void ReadRecords(File& f, void* buffer, uint16_t count, uint16_t& done);

  pc::Machine& machine_;
  bios::Services& bios_;
  uint8_t fileMode_ = FileModeReadWrite;
  uint16_t lastSearchError_ = 0;
  // What failed, for the report when the error stops the program: the code,
  // the operation ("writing") and the file's name of the last failure. The
  // report spells the name as the host does, only then: most failures are
  // tested and never reported.
  uint16_t failedCode_ = 0;
  std::string_view failedDoing_;
  PathStr failedFile_;
};

}  // namespace dos
