#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

struct archive;

// One pass over an archive with libarchive: member headers in the order the
// archive keeps them, and the bytes of the member whose header came last.
// Only the formats art packs travel in are read (ZIP, 7z, RAR, LHA/LZH, CAB,
// TAR, the latter also under gzip, bzip2 or xz); nothing else counts as an
// archive, so a text file is never taken for one of the looser formats.
namespace pc {

struct LibArchive;
class LongWork;

// Where the archive's bytes are: a host file opened for reading, or the
// unpacked bytes of a member (an archive inside an archive). Copies share
// the open file.
class ArchiveSource {
 public:
  // An empty source when the host file cannot be opened or is no regular file.
  static ArchiveSource OfHostFile(const std::string& hostPath);
  static ArchiveSource OfBytes(std::shared_ptr<const std::string> bytes);

  explicit operator bool() const { return fd_ != nullptr || bytes_ != nullptr; }
  int Fd() const { return fd_ ? *fd_ : -1; }
  const std::shared_ptr<const std::string>& Bytes() const { return bytes_; }

 private:
  std::shared_ptr<const int> fd_;  // closed when the last copy goes
  std::shared_ptr<const std::string> bytes_;
};

// How a 7z starts; its headers are at its end.
inline constexpr std::string_view SevenZipSignature = "7z\xBC\xAF\x27\x1C";

struct ArchiveMember {
  std::string Path;  // as the archive names it, in UTF-8 where the archive says which code page
  bool Folder = false;
  uint64_t Size = 0;  // 0 when the header does not say
  int64_t Time = 0;   // seconds since 1970
};

class ArchiveReader {
 public:
  // Nothing to read (`Readable` false) when the bytes are no archive of a
  // format named above, or libarchive is not there to read them. A reader
  // `InOrder` never seeks: it reads a ZIP by its local headers from the
  // start rather than by the directory at its end, which is all a first
  // look needs.
  enum Access { Seeking, InOrder };
  explicit ArchiveReader(ArchiveSource source, Access access = Seeking);
  ~ArchiveReader();
  ArchiveReader(const ArchiveReader&) = delete;
  ArchiveReader& operator=(const ArchiveReader&) = delete;

  // From now on the host is heard at every block the library reads, which
  // may be unpacked within one call (a compressed stream skipped to the
  // next header); when `stoppable`, Esc ends the reading there, as if the
  // archive ended. Every call below may then let through what the look of
  // `work` throws, after which the reader reads nothing more.
  void HearDuring(LongWork& work, bool stoppable);
  bool Stopped() const { return stopped_; }

  bool Readable() const { return archive_ != nullptr; }
  // The next header; false at the end of the archive and where it is damaged.
  bool Next(ArchiveMember& member);
  enum class Data { Complete, TooLarge, Unreadable, Stopped };
  // The bytes of the member of the last header, at most `limit` of them.
  // Unreadable: damaged, encrypted, or packed by a method libarchive lacks.
  // The bytes count as `work`; Stopped when it asks to stop and `stoppable`.
  // May let through what the look of `work` throws.
  Data ReadData(std::string& bytes, uint64_t limit, LongWork& work, bool stoppable);
  // The first `size` bytes of the member of the last header, or all of them
  // when it is shorter: what tells a nested archive, without unpacking the
  // rest. Empty when they cannot be read.
  std::string ReadHead(std::size_t size);
  // How far the unpacked stream has come: a compressed stream of members
  // must be unpacked to be skipped, so this bounds the work of a pass.
  uint64_t StreamPosition() const;
  // True when the archive said right at its first header that it holds
  // nothing, which for a TAR means only a block of zeros.
  bool EmptyFromTheStart() const { return headers_ == 0 && endedCleanly_; }
  bool IsTar() const;

 private:
  ArchiveSource source_;
  const LibArchive* library_;
  struct archive* archive_ = nullptr;
  uint64_t offset_ = 0;  // in the source, for the read callbacks
  std::unique_ptr<uint8_t[]> block_;
  std::size_t headers_ = 0;
  bool ended_ = false;
  bool endedCleanly_ = false;
  LongWork* work_ = nullptr;
  bool stoppable_ = false;
  bool stopped_ = false;
  // What the look threw inside the library, thrown on once it has returned:
  // nothing may unwind through its frames.
  std::exception_ptr thrown_;

  void LookFromTheLibrary();
  void ThrowOnWhatTheLookThrew();
  // Reads the member of the last header to its end, handing on each chunk
  // to `take`, which says false when it can take no more (TooLarge).
  template <typename Take>
  Data ReadChunks(LongWork& work, bool stoppable, Take take);
  // Reads what is left of the member of the last header before the next
  // header, where skipping it means unpacking it; false when stopped.
  bool ReadThroughInStream();

  friend struct ArchiveCallbacks;
};

// True when the source holds an archive ArchiveReader can read: it starts
// as one of its formats does (a TAR as the POSIX format has it), libarchive
// recognises the format, and the first header reads (an empty archive
// counts, except a TAR of nothing, which any file of zeros would be).
bool IsReadableArchive(const ArchiveSource& source);
// The same, with the source's first ArchiveHeadLength bytes (all of them in
// a shorter source) already read.
constexpr std::size_t ArchiveHeadLength = 512;
bool IsReadableArchive(const ArchiveSource& source, std::string_view head);
// True when `head`, a source's first bytes, starts as one of the formats
// does; only such a source can be a readable archive.
bool StartsLikeArchive(std::string_view head);

}  // namespace pc
