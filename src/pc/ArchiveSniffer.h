#pragma once
#include <sys/stat.h>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "pc/DosFolderWatch.h"
#include "pc/FileTail.h"

// Which host files hold archives. The answer is kept while the file's size
// and time stamps stay the same, so that the listings DOS reads again at
// every search open each file once, not once a search. The look at a file
// that is none also keeps its tail (FileTail.h), for a program that opens
// the file to read just that: while nothing says the file changed since,
// it need not be opened again.
namespace pc {

class ArchiveSniffer {
 public:
  // What says that bytes read from a file now are still its bytes later,
  // while its size and stamps stay the same: its stamps already settled
  // (HostStamps.h) when the look at it began, or no change noted in its
  // folder since.
  struct Vouch {
    int64_t BeganNanos = 0;
    DosFolderWatch::Round Noted;
  };

  // A host file, whatever names it has.
  struct FileId {
    dev_t Device = 0;
    ino_t Inode = 0;
    bool operator==(const FileId&) const = default;
  };

  // What a look reads of a regular file: its first bytes, the whole file
  // where its tail begins among them, and apart from those its tail.
  struct FirstBytes {
    std::string First, Tail;
  };
  static FirstBytes ReadFirstBytes(int fd, uint64_t size, bool withTail);

  // `st` is what stat says of the regular file at `hostPath`; `read`, when
  // given, is what was read of it (with its tail) through the descriptor
  // that told `st`.
  bool IsArchive(const std::string& hostPath, const struct stat& st, const Vouch& vouch,
                 const FirstBytes* read = nullptr);
  // True when an answer is kept for the file `id`, whether or not it still
  // describes the file.
  bool Knows(const FileId& id) const { return answers_.count(id) != 0; }
  // The tail kept of the file `st` describes, where it is still the file's;
  // no bytes otherwise.
  FileTail TailOf(const struct stat& st, const DosFolderWatch& watch) const;
  // The tail kept of the file `id` while the notes of its folder say that
  // nothing changed there since the tail was read, with what stat said of
  // the file then in `st`: a look at it need ask nothing of the host. No
  // bytes otherwise.
  FileTail NotedTailOf(const FileId& id, const DosFolderWatch& watch, struct stat& st) const;

 private:
  struct FileIdHash {
    std::size_t operator()(const FileId& id) const {
      return std::hash<uint64_t>()(static_cast<uint64_t>(id.Inode) * 31 + id.Device);
    }
  };
  struct Answer {
    off_t Size;
    timespec Modified, Changed;
    bool Archive = false;
    FileTail Tail;
    bool Settled = false;  // the stamps were settled when the tail was read
    DosFolderWatch::Round Noted;
    bool Describes(const struct stat& st) const;
  };
  void DropTails();

  std::unordered_map<FileId, Answer, FileIdHash> answers_;
  uint64_t tailBytes_ = 0;  // what the answers' tails hold in all
};

}  // namespace pc
