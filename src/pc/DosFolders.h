#pragma once
#include <sys/stat.h>
#include <sys/types.h>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "pc/ArchiveSniffer.h"
#include "pc/DosFolderWatch.h"
#include "pc/DosNames.h"
#include "pc/LongWork.h"

// Host folders as DOS sees them: every regular file and folder under its 8.3
// name, with a DOS attribute byte, size and time stamp. Other kinds of host
// entries (devices, pipes, sockets, broken links) do not exist for DOS: a
// pipe opened for reading would stop the program. A file that holds an
// archive is listed as a folder (ArchiveSniffer.h).
namespace pc {

enum : uint8_t {
  DosReadOnly = 0x01,
  DosHidden = 0x02,
  DosSystem = 0x04,
  DosVolumeLabel = 0x08,
  DosDirectory = 0x10,
  DosArchive = 0x20
};

struct DosDirEntry {
  std::string HostName;
  std::string DosName;  // "ART.ANS"
  PaddedName Padded{};
  uint8_t Attr = 0;
  uint32_t Size = 0;                // bytes, at most 7FFFFFFFh
  uint32_t Time = 0;                // DOS packed date and time of the last change
  bool ArchiveFile = false;         // a readable archive, which DOS lists as a folder
  ArchiveSniffer::FileId HostFile;  // on the host, as the facts were taken
};

struct DosFolder {
  std::vector<DosDirEntry> Entries;  // in byte order of the host names
  uint32_t Time = 0;                 // the folder's own time stamp, for "." and ".."
  uint64_t Unlisted = 0;             // entries a bound on memory left out

  const DosDirEntry* Find(const PaddedName& name) const;

 private:
  friend class DosFolderCache;
  friend class ArchiveTree;
  std::map<PaddedName, std::size_t> byName_;
};

// Time stamp in the DOS packed form (date in the high word); 1 January 1980
// for anything earlier.
uint32_t PackDosTime(int64_t unixSeconds);

// What the notes of a folder's changes miss of its entries' facts.
struct Unnoted {
  bool Links = false;        // an entry is a symbolic link, whose target changes elsewhere
  bool SecondNames = false;  // a file has a name in another folder too, and changes through it
  bool Any() const { return Links || SecondNames; }
};

// Listings of the folders DOS has looked at. A listing is kept while the
// folder's change time stamps stay the same, so that opening a file through
// a long path does not read every folder on the way each time; and while
// the kernel notes no change in the folder, its stamps need not be asked.
class DosFolderCache {
 public:
  DosFolderCache() = default;
  // Reading a large folder is long work (LongWork.h) that hears the host.
  explicit DosFolderCache(LongWork& work) : work_(&work) {}

  // The listing of a host folder, or nullptr when it cannot be read. With
  // `reread` it is read now even when unchanged, as a directory search
  // does: time stamps are too coarse to see every change, and sizes and
  // attributes change without them. `foundInParent` says that the folder
  // was just found in its parent's listing, by a walk down a path that began
  // at a root a moment ago: the path still leads to the folder listed when
  // nothing was noted there either. A drive's root has no parent that would
  // note it moved. May let through what the look of the work throws.
  const DosFolder* Get(const std::string& hostPath, bool reread = false,
                       bool foundInParent = false);
  // The names of a host folder on a walk down a path, each entry a folder or
  // a file: what the walk needs to name the folders on its way and go on,
  // read without the facts of the files (none is opened to tell an archive)
  // and without watching the folder. A file among them may still be an
  // archive, which the folder's listing tells. Kept while the folder's
  // stamps stay as they were, and read once more when stamps that were
  // still fresh have settled; nullptr when it cannot be read.
  const DosFolder* NamesOf(const std::string& hostPath);
  // Takes in the kernel's notes of changes; a walk down a path does it once
  // where it begins, for the listing at its end.
  void BeginWalk();
  // A listing of the host folder that shows the one file `name` and reads
  // nothing else of the folder, nor watches it; nullptr when that is no
  // regular file. Asked anew each time, as a listing that is not watched.
  const DosFolder* Alone(const std::string& hostFolder, const std::string& name);
  void Forget(const std::string& hostPath);
  // The tail of the regular host file that `st` describes, as a listing's
  // look at the file read it, while nothing says the file changed since
  // (ArchiveSniffer.h); no bytes otherwise.
  FileTail TailOf(const struct stat& st);
  // The same for the file a listing found, without asking stat: where the
  // notes taken in when the walk to it began vouch that the listing's facts
  // of the file stand, with those facts in `st`.
  FileTail ListedTailOf(const ArchiveSniffer::FileId& file, struct stat& st) const {
    return archives_.NotedTailOf(file, watch_, st);
  }

 private:
  struct Cached {
    dev_t Device = 0;
    ino_t Inode = 0;
    int64_t ChangedNanos = 0, ModifiedNanos = 0;
    bool NamesSettled = false;          // the stamps were past a tick old when the names were read
    int64_t AskedNanos = 0;             // when a walk last asked its stamps
    int Mark = DosFolderWatch::NoMark;  // set when the kernel noted changes as it was read
    Unnoted Missed;
    DosFolder Folder;
  };
  void ForgetBelow(const std::string& hostPath);

  std::unordered_map<std::string, Cached> folders_;
  std::unordered_map<std::string, DosFolder> lone_;  // by the file's host path
  struct Named {
    dev_t Device = 0;
    ino_t Inode = 0;
    int64_t ChangedNanos = 0, ModifiedNanos = 0;
    bool Settled = false;    // the stamps were past a tick old when the names were read
    int64_t AskedNanos = 0;  // when the stamps were last asked
    DosFolder Folder;
  };
  std::unordered_map<std::string, Named> names_;
  ArchiveSniffer archives_;
  DosFolderWatch watch_;
  LongWork* work_ = nullptr;
};

std::string JoinHostPath(const std::string& folder, const std::string& name);

}  // namespace pc
