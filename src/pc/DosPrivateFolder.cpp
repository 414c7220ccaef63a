#include "pc/DosPrivateFolder.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace pc {
namespace {

// The folders to remove, in storage that a signal handler may read: plain
// character arrays, filled before the slot is marked in use.
struct Slot {
  volatile sig_atomic_t InUse = 0;
  char Folder[PATH_MAX] = {};
  char File[PATH_MAX] = {};
  char Spare[PATH_MAX] = {};
};
std::array<Slot, 8> slots;

void RemoveSlot(Slot& slot) {
  if (!slot.InUse) return;
  slot.InUse = 0;
  unlink(slot.File);
  unlink(slot.Spare);
  rmdir(slot.Folder);
}

int Register(const std::string& folder, const std::string& file, const std::string& spare) {
  static std::once_flag atExit;
  std::call_once(atExit, [] { std::atexit(RemoveDosPrivateFolders); });
  if (folder.size() >= PATH_MAX || file.size() >= PATH_MAX || spare.size() >= PATH_MAX) return -1;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    Slot& slot = slots[k];
    if (slot.InUse) continue;
    std::memcpy(slot.Folder, folder.c_str(), folder.size() + 1);
    std::memcpy(slot.File, file.c_str(), file.size() + 1);
    std::memcpy(slot.Spare, spare.c_str(), spare.size() + 1);
    slot.InUse = 1;
    return static_cast<int>(k);
  }
  return -1;
}

// Still the folder this run made: a folder of that name made by someone else
// after ours went is no place for the file.
bool IsOwnFolder(const std::string& folder) {
  struct stat st {};
  return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
}

bool IsUsableTempFolder(const std::string& folder) {
  struct stat st {};
  if (folder.empty() || folder[0] != '/') return false;  // relative: it would move with the run
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

std::string FirstUsableTempFolder(const std::vector<std::string>& candidates) {
  for (const std::string& folder : candidates) {
    if (IsUsableTempFolder(folder)) return folder;
  }
  return {};
}

std::vector<std::string> TempFolderCandidates() {
  std::vector<std::string> candidates;
  for (const char* name : {"TMPDIR", "XDG_RUNTIME_DIR"}) {
    if (const char* value = std::getenv(name); value != nullptr && value[0] != '\0') {
      candidates.emplace_back(value);
    }
  }
  candidates.emplace_back("/tmp");
  return candidates;
}

std::string DosPrivateFolderProblem(const std::vector<std::string>& candidates) {
  if (!FirstUsableTempFolder(candidates).empty()) return {};
  std::string tried;
  for (const std::string& folder : candidates) tried += (tried.empty() ? "" : ", ") + folder;
  return "no folder for temporary files: none of " + tried +
         " is a writable folder given by an absolute path";
}

DosPrivateFolder::DosPrivateFolder(std::string fileName) : fileName_(std::move(fileName)) {}

DosPrivateFolder::~DosPrivateFolder() {
  if (folder_.empty()) return;
  if (slot_ >= 0) {
    RemoveSlot(slots[slot_]);
  } else {
    unlink((folder_ + "/" + fileName_).c_str());
    unlink(SparePath().c_str());
    rmdir(folder_.c_str());
  }
}

std::string DosPrivateFolder::FilePath(bool create) {
  // A cleaner of temporary folders may take the folder from a run that sat
  // idle for days: a new one is made, and whatever has the old name now is
  // left alone.
  if (create && !folder_.empty() && !IsOwnFolder(folder_)) {
    if (slot_ >= 0) slots[slot_].InUse = 0;
    slot_ = -1;
    folder_.clear();
  }
  if (folder_.empty()) {
    if (!create) return {};
    // A candidate that looks usable may still refuse (a full disk): the next one is tried.
    for (const std::string& root : TempFolderCandidates()) {
      std::string name = root + "/tessera-XXXXXX";
      if (IsUsableTempFolder(root) && mkdtemp(name.data()) != nullptr) {
        folder_ = name;
        break;
      }
    }
    if (folder_.empty()) return {};
    // Without a slot the folder is still removed with this object, only not
    // after a signal; eight machines at once is more than a run ever has.
    slot_ = Register(folder_, folder_ + "/" + fileName_, SparePath());
  }
  return folder_ + "/" + fileName_;
}

void RemoveDosPrivateFolders() {
  for (Slot& slot : slots) RemoveSlot(slot);
}

}  // namespace pc
