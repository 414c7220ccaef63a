/*
 * Answers whether a host file is an archive from a map keyed by device and inode, and opens the
 * file only when no matching answer is held.
 */
#include "pc/ArchiveSniffer.h"

#include "pc/ArchiveReader.h"

namespace pc {
namespace {

constexpr std::size_t AnswersKept = 1 << 16;
// No archive of any of the formats read is shorter.
constexpr int64_t SmallestArchive = 22;

bool Same(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

bool ArchiveSniffer::IsArchive(const std::string& hostPath, const struct stat& st) {
  if (st.st_size < SmallestArchive) return false;
  const Answer now{st.st_size, st.st_mtim, st.st_ctim, false};
  const FileId id{st.st_dev, st.st_ino};
  if (const auto found = answers_.find(id); found != answers_.end()) {
    const Answer& was = found->second;
    // The change time is compared too, because it moves even when a program sets the modification
    // time back.
    if (was.Size == now.Size && Same(was.Modified, now.Modified) && Same(was.Changed, now.Changed))
      return was.Archive;
  }
  if (answers_.size() >= AnswersKept) answers_.clear();
  Answer& answer = answers_[id] = now;
  answer.Archive = IsReadableArchive(ArchiveSource::OfHostFile(hostPath));
  return answer.Archive;
}

}  // namespace pc
