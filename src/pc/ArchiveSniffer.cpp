#include "pc/ArchiveSniffer.h"

#include "pc/ArchiveReader.h"
#include "pc/HostStamps.h"
#include "pc/PositionedIo.h"

namespace pc {
namespace {

constexpr std::size_t AnswersKept = 1 << 16;
// No archive of any of the formats read is shorter.
constexpr int64_t SmallestArchive = 22;
// What the tails of all answers hold at most: the tails of some 7,000
// pieces, or those of a folder of 50,000 small ones.
constexpr uint64_t TailBytesKept = 8 << 20;

bool Same(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Reads `count` bytes from `at`; fewer where the file ends short of them.
std::string ReadAt(int fd, uint64_t at, uint64_t count) {
  std::string bytes(count, '\0');
  bytes.resize(ReadFully(fd, reinterpret_cast<uint8_t*>(bytes.data()), count, at));
  return bytes;
}

// Where the tail of a file of `size` bytes begins.
uint64_t TailFrom(uint64_t size) { return size > FileTail::Length ? size - FileTail::Length : 0; }

}  // namespace

bool ArchiveSniffer::Answer::Describes(const struct stat& st) const {
  return Size == st.st_size && Same(Modified, st.st_mtim) && Same(Changed, st.st_ctim);
}

// A small file is read whole at once, for its head and its tail.
ArchiveSniffer::FirstBytes ArchiveSniffer::ReadFirstBytes(int fd, uint64_t size, bool withTail) {
  const uint64_t tailFrom = TailFrom(size);
  const bool whole = tailFrom <= ArchiveHeadLength;
  FirstBytes bytes;
  bytes.First = ReadAt(fd, 0, whole ? size : ArchiveHeadLength);
  if (withTail && !whole) bytes.Tail = ReadAt(fd, tailFrom, FileTail::Length);
  return bytes;
}

bool ArchiveSniffer::IsArchive(const std::string& hostPath, const struct stat& st,
                               const Vouch& vouch, const FirstBytes* read) {
  if (st.st_size < SmallestArchive) return false;
  const FileId id{st.st_dev, st.st_ino};
  if (const auto found = answers_.find(id); found != answers_.end() && found->second.Describes(st))
    return found->second.Archive;
  if (answers_.size() >= AnswersKept) {
    answers_.clear();
    tailBytes_ = 0;
  }
  Answer& answer = answers_[id];
  if (answer.Tail.Bytes) tailBytes_ -= answer.Tail.Bytes->size();
  answer = Answer{st.st_size, st.st_mtim, st.st_ctim, false, {}, false, {}};
  const uint64_t size = static_cast<uint64_t>(st.st_size);
  ArchiveSource source;
  FirstBytes bytes;
  if (read == nullptr) {
    source = ArchiveSource::OfHostFile(hostPath);
    if (!source) return false;
    bytes = ReadFirstBytes(source.Fd(), size, false);
  }
  const std::string& first = read != nullptr ? read->First : bytes.First;
  const std::string_view head = std::string_view(first).substr(0, ArchiveHeadLength);
  // Only what starts as an archive is opened again to be read as one.
  if (!source && StartsLikeArchive(head)) source = ArchiveSource::OfHostFile(hostPath);
  answer.Archive = IsReadableArchive(source, head);
  if (answer.Archive) return true;

  const bool settled = StampsSettled(st, vouch.BeganNanos);
  // Bytes that nothing could ever vouch for are not worth their room.
  if (!settled && vouch.Noted.Mark == DosFolderWatch::NoMark) return false;
  const uint64_t tailFrom = TailFrom(size);
  std::string tail = tailFrom <= ArchiveHeadLength
                         ? first.substr(std::min<uint64_t>(tailFrom, first.size()))
                     : read != nullptr ? read->Tail
                                       : ReadAt(source.Fd(), tailFrom, FileTail::Length);
  // A file cut short since stat looked is changed, and read anew when opened.
  if (tailFrom + tail.size() != size) return false;
  if (tailBytes_ + tail.size() > TailBytesKept) DropTails();
  tailBytes_ += tail.size();
  answer.Tail = {tailFrom, std::make_shared<const std::string>(std::move(tail))};
  answer.Settled = settled;
  answer.Noted = vouch.Noted;
  return false;
}

FileTail ArchiveSniffer::TailOf(const struct stat& st, const DosFolderWatch& watch) const {
  const auto found = answers_.find({st.st_dev, st.st_ino});
  if (found == answers_.end()) return {};
  const Answer& answer = found->second;
  if (!answer.Tail.Bytes || !answer.Describes(st)) return {};
  return answer.Settled || watch.UnchangedIn(answer.Noted) ? answer.Tail : FileTail{};
}

FileTail ArchiveSniffer::NotedTailOf(const FileId& id, const DosFolderWatch& watch,
                                     struct stat& st) const {
  const auto found = answers_.find(id);
  if (found == answers_.end()) return {};
  const Answer& answer = found->second;
  if (!answer.Tail.Bytes || !watch.UnchangedIn(answer.Noted)) return {};
  st = {};
  st.st_dev = id.Device;
  st.st_ino = id.Inode;
  st.st_mode = S_IFREG;
  st.st_size = answer.Size;
  st.st_mtim = answer.Modified;
  st.st_ctim = answer.Changed;
  return answer.Tail;
}

void ArchiveSniffer::DropTails() {
  for (auto& [id, answer] : answers_) answer.Tail = {};
  tailBytes_ = 0;
}

}  // namespace pc
