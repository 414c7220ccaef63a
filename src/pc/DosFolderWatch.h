#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

// Which host folders the kernel has seen no change in since they were read.
// Reading a folder of thousands of pieces again at every search costs a
// system call per entry; the kernel's change notes cost one for all folders.
// The notes leave some changes out, so a folder is only vouched for where
// they cannot: on a local disk (a network disk changes under other
// computers), not through a symbolic link (its path changes with the
// folders above the target), and while the mount table stays as it was (a
// disk mounted on a folder changes what its path reaches). Entries whose
// facts change elsewhere are the listing's to judge (DosFolders.h). Writes
// through a shared memory mapping go unnoted: such a file keeps the time
// stamp it was listed with until its folder changes otherwise.
namespace pc {

class DosFolderWatch {
 public:
  static constexpr int NoMark = -1;

  DosFolderWatch();
  ~DosFolderWatch();
  DosFolderWatch(const DosFolderWatch&) = delete;
  DosFolderWatch& operator=(const DosFolderWatch&) = delete;

  // Starts noting changes of the folder at `hostPath`, before it is read;
  // its mark, or NoMark where the notes cannot be relied on.
  int StartWatching(const std::string& hostPath);
  // Takes in the changes noted since the last call.
  void CollectChanges();
  // True when no change of the folder was noted since StartWatching gave `mark`.
  bool Unchanged(int mark) const { return mark != NoMark && unchanged_.count(mark) != 0; }
  // A folder watched again after a change keeps its mark; what was read of
  // it before the change must not pass for current then. A round names the
  // stretch of time in which no change of the folder was noted.
  struct Round {
    int Mark = NoMark;
    uint64_t Number = 0;
  };
  // The round the folder of `mark` is in now; for NoMark, one never unchanged.
  Round RoundOf(int mark) const;
  // True when no change of the folder was noted since `round` began.
  bool UnchangedIn(const Round& round) const;
  // True when its names stand: what was noted since, if anything, were
  // writes and new modes, which a folder on the way down a path keeps.
  bool NamesUnchanged(int mark) const { return mark != NoMark && namesUnchanged_.count(mark) != 0; }
  // Every folder is to be read again, and the notes begin afresh.
  void ForgetAll();

 private:
  void Open();
  void Close();

  int notes_ = -1;                               // the inotify descriptor
  int mounts_ = -1;                              // the mount table, which reports a change to poll
  std::unordered_map<int, uint64_t> unchanged_;  // each mark with the number of its round
  std::unordered_set<int> namesUnchanged_;       // holds every mark of unchanged_
  uint64_t rounds_ = 0;                          // never counted back, so that no round comes again
};

}  // namespace pc
