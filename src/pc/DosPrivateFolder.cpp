#include "pc/DosPrivateFolder.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "pc/DosPrivateFolderNames.h"

namespace pc {
namespace {

// The folders to remove, in storage that a signal handler may read: plain
// character arrays, filled before the slot is marked in use.
struct Slot {
  volatile sig_atomic_t InUse = 0;
  char Folder[PATH_MAX] = {};
  char File[PATH_MAX] = {};
  char Spare[PATH_MAX] = {};
  char Lock[PATH_MAX] = {};
};
std::array<Slot, 8> slots;

void RemoveSlot(Slot& slot) {
  if (!slot.InUse) return;
  slot.InUse = 0;
  unlink(slot.File);
  unlink(slot.Spare);
  unlink(slot.Lock);
  rmdir(slot.Folder);
}

void Copy(char (&to)[PATH_MAX], const std::string& from) {
  std::memcpy(to, from.c_str(), from.size() + 1);
}

int Register(const std::string& folder, const std::string& file, const std::string& spare) {
  static std::once_flag atExit;
  std::call_once(atExit, [] { std::atexit(RemoveDosPrivateFolders); });
  const std::string lock = LockPathIn(folder);
  for (const std::string* path : {&folder, &file, &spare, &lock}) {
    if (path->size() >= PATH_MAX) return -1;
  }
  for (std::size_t k = 0; k < slots.size(); ++k) {
    Slot& slot = slots[k];
    if (slot.InUse) continue;
    Copy(slot.Folder, folder);
    Copy(slot.File, file);
    Copy(slot.Spare, spare);
    Copy(slot.Lock, lock);
    slot.InUse = 1;
    return static_cast<int>(k);
  }
  return -1;
}

bool IsUsableTempFolder(const std::string& folder) {
  struct stat st {};
  if (folder.empty() || folder[0] != '/') return false;  // relative: it would move with the run
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

// The lock is taken under a passing name and only then given its own, so a
// run looking for abandoned folders never finds it unlocked.
int MakeLock(const std::string& folder) {
  const std::string fresh = folder + "/lock.new";
  const int fd = open(fresh.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 || rename(fresh.c_str(), LockPathIn(folder).c_str()) != 0) {
    close(fd);
    unlink(fresh.c_str());
    return -1;
  }
  return fd;
}

int64_t StorageOf(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? int64_t{st.st_blocks} * 512 : 0;
}

std::string Listed(const std::vector<std::string>& folders) {
  std::string list;
  for (const std::string& folder : folders) list += (list.empty() ? "" : ", ") + folder;
  return list;
}

}  // namespace

std::string FirstUsableTempFolder(const std::vector<std::string>& candidates) {
  for (const std::string& folder : candidates) {
    if (IsUsableTempFolder(folder)) return folder;
  }
  return {};
}

int64_t FreeBytesAt(const std::string& path) {
  struct statvfs fs {};
  if (statvfs(path.c_str(), &fs) != 0) return -1;
  return static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize);
}

std::vector<std::string> TempFolderCandidates() {
  std::vector<std::string> candidates;
  for (const char* name : {"TMPDIR", "XDG_RUNTIME_DIR"}) {
    if (const char* value = std::getenv(name); value != nullptr && value[0] != '\0') {
      candidates.emplace_back(value);
    }
  }
  candidates.emplace_back("/tmp");
  // Each place once: a TMPDIR of /tmp is no second chance, nor a second name in a message.
  std::vector<std::string> once;
  for (std::string& folder : candidates) {
    if (std::find(once.begin(), once.end(), folder) == once.end())
      once.push_back(std::move(folder));
  }
  return once;
}

std::string DosPrivateFolderProblem(const std::vector<std::string>& candidates) {
  if (!FirstUsableTempFolder(candidates).empty()) return {};
  return "no folder for temporary files: none of " + Listed(candidates) +
         " is a writable folder given by an absolute path";
}

DosPrivateFolder::DosPrivateFolder(std::string fileName) : fileName_(std::move(fileName)) {
  static std::once_flag swept;
  std::call_once(swept, [] { RemoveAbandonedDosPrivateFolders(TempFolderCandidates()); });
}

DosPrivateFolder::~DosPrivateFolder() { Remove(); }

void DosPrivateFolder::Remove() {
  if (folder_.empty()) return;
  if (slot_ >= 0) {
    RemoveSlot(slots[slot_]);
  } else {
    unlink((folder_ + "/" + fileName_).c_str());
    unlink(SparePath().c_str());
    unlink(LockPathIn(folder_).c_str());
    rmdir(folder_.c_str());
  }
  slot_ = -1;
  folder_.clear();
  // Closed only once its name is gone: no other run can take it over meanwhile.
  if (lock_ >= 0) close(lock_);
  lock_ = -1;
}

int64_t DosPrivateFolder::StorageKept() const {
  return StorageOf(folder_ + "/" + fileName_) + StorageOf(SparePath());
}

std::string DosPrivateFolder::FilePath(bool create) {
  // A cleaner of temporary folders may take the folder from a run that sat
  // idle for days: a new one is made, and whatever has the old name now is
  // left alone.
  if (create && !folder_.empty() && !IsOwnPrivateFolder(folder_)) {
    if (slot_ >= 0) slots[slot_].InUse = 0;
    slot_ = -1;
    folder_.clear();
    if (lock_ >= 0) close(lock_);
    lock_ = -1;
  }
  // A disk that filled since the folder was made: the file would hold no
  // picture there, so the folder moves on to a place that has room.
  if (create && !folder_.empty() && FreeBytesAt(folder_) + StorageKept() < RoomForCellFile) {
    Remove();
  }
  if (folder_.empty()) {
    if (!create) return {};
    Make();
    if (folder_.empty()) return {};
  }
  return folder_ + "/" + fileName_;
}

void DosPrivateFolder::Make() {
  const std::vector<std::string> candidates = TempFolderCandidates();
  // A candidate that looks usable may still refuse: the next one is tried.
  for (const std::string& root : candidates) {
    if (!IsUsableTempFolder(root) || FreeBytesAt(root) < RoomForCellFile) continue;
    std::string name = root + "/" + std::string(PrivateFolderPrefix) + "XXXXXX";
    if (mkdtemp(name.data()) == nullptr) continue;
    const int lock = MakeLock(name);
    if (lock < 0) {
      rmdir(name.c_str());
      continue;
    }
    folder_ = name;
    lock_ = lock;
    problem_.clear();
    // Without a slot the folder is still removed with this object, only not
    // after a signal; eight machines at once is more than a run ever has.
    slot_ = Register(folder_, folder_ + "/" + fileName_, SparePath());
    return;
  }
  problem_ = FirstUsableTempFolder(candidates).empty()
                 ? DosPrivateFolderProblem(candidates)
                 : "no room for the cell file in " + Listed(candidates) + " (it needs " +
                       std::to_string(RoomForCellFile / 1024) + " KB free)";
}

void RemoveDosPrivateFolders() {
  for (Slot& slot : slots) RemoveSlot(slot);
}

}  // namespace pc
