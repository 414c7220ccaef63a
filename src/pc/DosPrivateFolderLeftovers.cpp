#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pc/DosPrivateFolder.h"
#include "pc/DosPrivateFolderNames.h"

// A run killed outright (SIGKILL, a power cut) leaves its folder with the
// cell file's kept storage, megabytes each. Its lock went with the process,
// so a lock that can be taken means nobody uses the folder any more; a run's
// own folders are locked through another open of the lock file, which a
// lock taken here conflicts with as well.
namespace pc {
namespace {

// Every file in the folder, then the folder. The lock is held throughout, so
// a second run looking at the same time leaves the folder to this one.
void RemoveAbandoned(const std::string& folder) {
  // Only a run's own lock file counts: anything else of that name (a FIFO,
  // which an open would wait on for ever, a device) leaves the folder alone.
  const int lock =
      open(LockPathIn(folder).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
  if (lock < 0) return;
  struct stat st {};
  if (fstat(lock, &st) == 0 && S_ISREG(st.st_mode) && flock(lock, LOCK_EX | LOCK_NB) == 0) {
    if (DIR* dir = opendir(folder.c_str())) {
      while (const dirent* entry = readdir(dir)) unlinkat(dirfd(dir), entry->d_name, 0);
      closedir(dir);
    }
    rmdir(folder.c_str());
  }
  close(lock);
}

}  // namespace

void RemoveAbandonedDosPrivateFolders(const std::vector<std::string>& candidates) {
  for (const std::string& root : candidates) {
    if (root.empty() || root[0] != '/') continue;
    DIR* dir = opendir(root.c_str());
    if (dir == nullptr) continue;
    while (const dirent* entry = readdir(dir)) {
      if (!IsPrivateFolderName(entry->d_name)) continue;
      const std::string folder = root + "/" + entry->d_name;
      if (IsOwnPrivateFolder(folder)) RemoveAbandoned(folder);
    }
    closedir(dir);
  }
}

}  // namespace pc
