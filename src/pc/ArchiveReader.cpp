#include "pc/ArchiveReader.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "pc/LibArchive.h"
#include "pc/LongWork.h"

namespace pc {

// The first bytes of the formats read, and of programs, which may carry an
// archive behind them. Most files a folder holds are none of these, and a
// look at their start is much cheaper than setting libarchive on them.
bool StartsLikeArchive(std::string_view head) {
  // The xz mark is written as two literals because a hex escape would otherwise run on into the
  // digit 7.
  static constexpr std::string_view Signatures[] = {"PK\3\4",
                                                    "PK\5\6",
                                                    "PK\7\x08",
                                                    "PK00",
                                                    SevenZipSignature,
                                                    "Rar!\x1A\x07",
                                                    "MSCF",
                                                    "\x1F\x8B",
                                                    "BZh",
                                                    "\xFD"
                                                    "7zXZ",
                                                    "MZ"};
  for (const std::string_view signature : Signatures) {
    if (head.starts_with(signature)) return true;
  }
  // An LHA header holds a method such as -lh5- from offset 2, so its dashes fall at 2 and 6. The
  // length test comes first because head[6] needs seven bytes.
  const bool lha = head.size() > 6 && head.substr(2, 2) == "-l" && head[6] == '-';
  // The mark fills offsets 257 to 261, within the 512 bytes HeadOf reads. The length test must
  // stay in front, as substr throws when it starts past the end.
  const bool tar = head.size() > 262 && head.substr(257, 5) == "ustar";
  return lha || tar;
}

namespace {

// Small enough that the host is heard often while a compressed stream
// is unpacked inside the library: a block of packed zeros unpacks to some
// 16 MiB.
constexpr std::size_t BlockSize = 16 * 1024;

// libarchive spells names in the charset of the thread's locale. Under a UTF-8
// locale every name it can convert arrives as UTF-8, whatever the process's
// own locale is; the guard puts it in place for each call into the library.
class Utf8Names {
 public:
  Utf8Names() {
    // Made once and kept for the life of the process. Where the system lacks this locale the
    // handle is null and the guard changes nothing.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (utf8 != locale_t{}) previous_ = uselocale(utf8);
  }
  ~Utf8Names() {
    if (previous_ != locale_t{}) uselocale(previous_);
  }
  Utf8Names(const Utf8Names&) = delete;
  Utf8Names& operator=(const Utf8Names&) = delete;

 private:
  // Stays null when no locale was switched, which tells the destructor that there is none to put
  // back.
  locale_t previous_{};
};

std::string HeadOf(const ArchiveSource& source) {
  if (const auto& bytes = source.Bytes()) return bytes->substr(0, ArchiveHeadLength);
  std::string head(ArchiveHeadLength, '\0');
  ssize_t got;
  do {
    got = pread(source.Fd(), head.data(), ArchiveHeadLength, 0);
  } while (got < 0 && errno == EINTR);
  head.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return head;
}

uint64_t SourceSize(const ArchiveSource& source) {
  if (source.Bytes()) return source.Bytes()->size();
  struct stat st {};
  // A size of 0 makes the Read callback report the end at once.
  return fstat(source.Fd(), &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

}  // namespace

ArchiveSource ArchiveSource::OfHostFile(const std::string& hostPath) {
  // Non-blocking, so that something that is not a file cannot stop the program.
  const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  ArchiveSource source;
  if (fd < 0) return source;
  struct stat st {};
  // Asks the open descriptor, not the path, so the file tested is the one that will be read.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return source;
  }
  source.fd_ = std::shared_ptr<const int>(new int(fd), [](const int* owned) {
    ::close(*owned);
    delete owned;
  });
  return source;
}

ArchiveSource ArchiveSource::OfBytes(std::shared_ptr<const std::string> bytes) {
  ArchiveSource source;
  source.bytes_ = std::move(bytes);
  return source;
}

// libarchive pulls the bytes through these; each reader keeps its own
// offset, so readers of one file may share its descriptor.
struct ArchiveCallbacks {
  // Allocated by the reader's constructor and deleted by Close. It points back at the reader,
  // which therefore must stay where it was built.
  struct State {
    ArchiveReader* Reader;
    uint64_t Size;
  };

  static la_ssize_t Read(struct archive*, void* client, const void** buffer) {
    auto* state = static_cast<State*>(client);
    ArchiveReader& reader = *state->Reader;
    reader.LookFromTheLibrary();
    if (reader.stopped_ || reader.thrown_) return ARCHIVE_FATAL;
    if (reader.offset_ >= state->Size) return 0;
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<uint64_t>(BlockSize, state->Size - reader.offset_));
    if (const auto& bytes = reader.source_.Bytes()) {
      *buffer = bytes->data() + reader.offset_;
      reader.offset_ += wanted;
      return static_cast<la_ssize_t>(wanted);
    }
    ssize_t got;
    do {
      got = pread(reader.source_.Fd(), reader.block_.get(), wanted,
                  static_cast<off_t>(reader.offset_));
    } while (got < 0 && errno == EINTR);
    if (got < 0) return ARCHIVE_FATAL;
    *buffer = reader.block_.get();
    reader.offset_ += static_cast<uint64_t>(got);
    return got;
  }

  static la_int64_t Seek(struct archive*, void* client, la_int64_t offset, int whence) {
    auto* state = static_cast<State*>(client);
    const int64_t base = whence == SEEK_SET   ? 0
                         : whence == SEEK_CUR ? static_cast<int64_t>(state->Reader->offset_)
                                              : static_cast<int64_t>(state->Size);
    const int64_t target = base + offset;
    if (target < 0) return ARCHIVE_FATAL;
    // A target past the end stops at the end: with Size 100, an offset of -30 from the end gives
    // 70 and one of +5 gives 100.
    state->Reader->offset_ = std::min<uint64_t>(static_cast<uint64_t>(target), state->Size);
    return static_cast<la_int64_t>(state->Reader->offset_);
  }

  static la_int64_t Skip(struct archive*, void* client, la_int64_t request) {
    auto* state = static_cast<State*>(client);
    if (request <= 0) return 0;
    // The inner minimum keeps the unsigned subtraction from wrapping. With Size 100 and offset 90,
    // a request for 25 skips 10.
    const uint64_t room = state->Size - std::min(state->Size, state->Reader->offset_);
    const uint64_t skipped = std::min<uint64_t>(static_cast<uint64_t>(request), room);
    state->Reader->offset_ += skipped;
    return static_cast<la_int64_t>(skipped);
  }

  static int Close(struct archive*, void* client) {
    delete static_cast<State*>(client);
    return ARCHIVE_OK;
  }
};

ArchiveReader::ArchiveReader(ArchiveSource source, Access access)
    : source_(std::move(source)), library_(LibArchive::Get()) {
  if (!source_ || library_ == nullptr) return;
  const Utf8Names names;
  archive_ = library_->read_new();
  if (archive_ == nullptr) return;
  // Only the filters and formats registered here take part when libarchive works out what the
  // bytes are.
  library_->read_support_filter_gzip(archive_);
  library_->read_support_filter_bzip2(archive_);
  library_->read_support_filter_xz(archive_);
  library_->read_support_format_zip(archive_);
  library_->read_support_format_7zip(archive_);
  library_->read_support_format_rar(archive_);
  library_->read_support_format_rar5(archive_);
  library_->read_support_format_lha(archive_);
  library_->read_support_format_cab(archive_);
  library_->read_support_format_tar(archive_);
  // Where a header does not say that its names are Unicode, they were
  // written on DOS, in code page 437.
  for (const char* format : {"zip", "lha", "rar", "cab"}) {
    library_->read_set_format_option(archive_, format, "hdrcharset", "CP437");
  }
  if (!source_.Bytes()) block_ = std::make_unique<uint8_t[]>(BlockSize);
  auto* state = new ArchiveCallbacks::State{this, SourceSize(source_)};
  library_->read_set_read_callback(archive_, ArchiveCallbacks::Read);
  // Without this callback libarchive has no means to seek, and that alone makes a reader InOrder.
  if (access == Seeking) library_->read_set_seek_callback(archive_, ArchiveCallbacks::Seek);
  library_->read_set_skip_callback(archive_, ArchiveCallbacks::Skip);
  library_->read_set_close_callback(archive_, ArchiveCallbacks::Close);
  library_->read_set_callback_data(archive_, state);
  // Opening may already call Read to recognise a filter, so the block, the state and the callbacks
  // have to be in place before it.
  if (library_->read_open1(archive_) != ARCHIVE_OK) {
    library_->read_free(archive_);
    archive_ = nullptr;
  }
}

void ArchiveReader::HearDuring(LongWork& work, bool stoppable) {
  work_ = &work;
  stoppable_ = stoppable;
}

void ArchiveReader::LookFromTheLibrary() {
  if (work_ == nullptr || stopped_ || thrown_) return;
  try {
    if (work_->LookNow() && stoppable_) stopped_ = true;
  } catch (...) {
    thrown_ = std::current_exception();
  }
}

void ArchiveReader::ThrowOnWhatTheLookThrew() {
  if (thrown_) std::rethrow_exception(thrown_);
}

ArchiveReader::~ArchiveReader() {
  if (archive_ == nullptr) return;
  const Utf8Names names;
  // Freeing also closes the archive, which runs Close and so deletes the state.
  library_->read_free(archive_);
}

bool ArchiveReader::Next(ArchiveMember& member) {
  if (archive_ == nullptr || ended_) return false;
  if (headers_ > 0 && !ReadThroughInStream()) return false;
  const Utf8Names names;
  archive_entry* entry = nullptr;
  const int status = library_->read_next_header(archive_, &entry);
  ThrowOnWhatTheLookThrew();
  if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
    ended_ = true;
    endedCleanly_ = status == ARCHIVE_EOF;
    return false;
  }
  ++headers_;
  const char* utf8 = library_->entry_pathname_utf8(entry);
  const char* path = utf8 != nullptr ? utf8 : library_->entry_pathname(entry);
  member.Path = path != nullptr ? path : "";
  member.Folder = library_->entry_filetype(entry) == AE_IFDIR;
  member.Size = library_->entry_size_is_set(entry) && library_->entry_size(entry) > 0
                    ? static_cast<uint64_t>(library_->entry_size(entry))
                    : 0;
  member.Time = library_->entry_mtime_is_set(entry) ? library_->entry_mtime(entry) : 0;
  return true;
}

template <typename Take>
ArchiveReader::Data ArchiveReader::ReadChunks(LongWork& work, bool stoppable, Take take) {
  char chunk[16 * 1024];
  for (;;) {
    la_ssize_t got;
    {
      // The host is heard under its own locale, not the library's.
      const Utf8Names names;
      got = library_->read_data(archive_, chunk, sizeof chunk);
    }
    ThrowOnWhatTheLookThrew();
    if (stopped_) return Data::Stopped;
    if (got < 0) return Data::Unreadable;
    if (got == 0) return Data::Complete;
    if (!take(std::string_view(chunk, static_cast<std::size_t>(got)))) return Data::TooLarge;
    if (work.Worked(static_cast<uint64_t>(got)) && stoppable) return Data::Stopped;
  }
}

// Inside a compressed stream the library skips a member by unpacking it, as
// much as one block read holds before it asks for the next, which for a
// bzip2 stream of zeros is gigabytes: read through here instead, the host is
// heard for every stretch unpacked. Outside one, a skip costs no unpacking.
bool ArchiveReader::ReadThroughInStream() {
  if (work_ == nullptr || library_->filter_count(archive_) < 2) return true;
  if (ReadChunks(*work_, stoppable_, [](std::string_view) { return true; }) != Data::Stopped)
    return true;
  stopped_ = true;
  return false;
}

ArchiveReader::Data ArchiveReader::ReadData(std::string& bytes, uint64_t limit, LongWork& work,
                                            bool stoppable) {
  bytes.clear();
  if (archive_ == nullptr || ended_) return Data::Unreadable;
  return ReadChunks(work, stoppable, [&bytes, limit](std::string_view chunk) {
    if (bytes.size() + chunk.size() > limit) return false;
    bytes.append(chunk);
    return true;
  });
}

std::string ArchiveReader::ReadHead(std::size_t size) {
  std::string head(size, '\0');
  if (archive_ == nullptr || ended_) return {};
  const Utf8Names names;
  std::size_t filled = 0;
  while (filled < size) {
    const la_ssize_t got = library_->read_data(archive_, head.data() + filled, size - filled);
    ThrowOnWhatTheLookThrew();
    if (got < 0) return {};
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  head.resize(filled);
  return head;
}

uint64_t ArchiveReader::StreamPosition() const {
  if (archive_ == nullptr) return 0;
  // Filter 0 is the one next to the format, so this counts bytes after decompression.
  const la_int64_t position = library_->filter_bytes(archive_, 0);
  return position > 0 ? static_cast<uint64_t>(position) : 0;
}

bool ArchiveReader::IsTar() const {
  // The mask drops the variant, so ustar, pax and GNU archives all compare equal to the plain TAR
  // code.
  return archive_ != nullptr &&
         (library_->format(archive_) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_TAR;
}

bool IsReadableArchive(const ArchiveSource& source) {
  return source && IsReadableArchive(source, HeadOf(source));
}

bool IsReadableArchive(const ArchiveSource& source, std::string_view head) {
  if (!source || !StartsLikeArchive(head)) return false;
  // A 7z keeps its headers at its end, packed as soon as it holds more than
  // one member: libarchive must seek there even to name the first one.
  const bool headersAtEnd = head.starts_with(SevenZipSignature);
  ArchiveReader reader(source, headersAtEnd ? ArchiveReader::Seeking : ArchiveReader::InOrder);
  if (!reader.Readable()) return false;
  ArchiveMember first;
  if (reader.Next(first)) return true;
  return reader.EmptyFromTheStart() && !reader.IsTar();
}

}  // namespace pc
