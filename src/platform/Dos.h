#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/PString.h"

// The program's side of DOS: record files with the I/O result, directory
// search, the current directory, paths, and the heap.
//
// I/O checking works as a DOS compiler's run-time does it. Outside a
// TestedIo scope every file operation is checked: when it fails, or when an
// earlier error is still pending, the program stops with run-time error N.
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

class TestedIo {
 public:
  TestedIo();
  ~TestedIo();
  TestedIo(const TestedIo&) = delete;
  TestedIo& operator=(const TestedIo&) = delete;
};

// The open mode Reset uses; the system's standard is read and write (2).
extern uint8_t FileMode;

void Assign(File& f, std::string_view name);
// Both close the file first when it is open. A record size of 0 counts as 1.
void Reset(File& f, uint16_t recordSize);    // open an existing file in FileMode
void Rewrite(File& f, uint16_t recordSize);  // create or empty, open for read and write
int32_t FileSize(File& f);                   // in records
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

// A pattern such as "C:\ART\*.ANS" (* and ? within each part of an 8.3
// name) and an attribute mask: hidden, system and directory entries are found
// only when their bits are in the mask; exactly VolumeID finds the drive's
// label, whatever folder the pattern names.
void FindFirst(std::string_view pattern, uint8_t attrMask, SearchRec& found);
void FindNext(SearchRec& found);
// Of the last FindFirst or FindNext: 0 found, 2 no name to look for ("C:\ART\"),
// 3 path not found, 15 no such drive, 18 no more files.
uint16_t DosError();

// The current directory of a drive (0 = current drive, 1 = A, 3 = C):
// "C:\ART", "C:\"; a drive that does not answer gives its root.
DirStr GetDir(uint8_t drive = 0);
// Full path in upper case with drive and current directory supplied, "."
// and ".." resolved, slashes as backslashes; a final backslash stays. The
// names are only spelled out, not looked up.
PathStr FExpand(std::string_view path);
// The folder a path names, as a full path of at most MaxFolderPath
// characters, without a final backslash but at a root: a folder farther down
// is the root of a drive of its own, and ".." above such a root leads to the
// folder above it. Empty when the path names no folder (or no drive letter is
// left for it).
constexpr std::size_t MaxFolderPath = 64;
DirStr ReachFolder(std::string_view path);
// Directory up to its last backslash, slash or colon; name; extension from
// the name's last dot on. Each is cut to its length.
void FSplit(std::string_view path, DirStr& dir, NameStr& name, ExtStr& ext);

// Heap: blocks of at most 65528 bytes, released with the size they had.
constexpr uint32_t MaxBlock = 65528;
void* GetMem(uint16_t size);               // cannot be had: run-time error 203; size 0 gives nil
void FreeMem(void* block, uint16_t size);  // not such a block: run-time error 204
uint32_t MaxAvail();                       // the largest block GetMem can give now

}  // namespace dos
