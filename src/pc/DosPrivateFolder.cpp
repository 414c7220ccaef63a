#include "pc/DosPrivateFolder.h"

#include <limits.h>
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
};
std::array<Slot, 8> slots;

void RemoveSlot(Slot& slot) {
  if (!slot.InUse) return;
  slot.InUse = 0;
  unlink(slot.File);
  rmdir(slot.Folder);
}

int Register(const std::string& folder, const std::string& file) {
  static std::once_flag atExit;
  std::call_once(atExit, [] { std::atexit(RemoveDosPrivateFolders); });
  if (folder.size() >= PATH_MAX || file.size() >= PATH_MAX) return -1;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    Slot& slot = slots[k];
    if (slot.InUse) continue;
    std::memcpy(slot.Folder, folder.c_str(), folder.size() + 1);
    std::memcpy(slot.File, file.c_str(), file.size() + 1);
    slot.InUse = 1;
    return static_cast<int>(k);
  }
  return -1;
}

std::string TempRoot() {
  const char* tmp = std::getenv("TMPDIR");
  if (tmp != nullptr && tmp[0] == '/') return tmp;
  return "/tmp";
}

}  // namespace

DosPrivateFolder::DosPrivateFolder(std::string fileName) : fileName_(std::move(fileName)) {}

DosPrivateFolder::~DosPrivateFolder() {
  if (folder_.empty()) return;
  if (slot_ >= 0) {
    RemoveSlot(slots[slot_]);
  } else {
    unlink((folder_ + "/" + fileName_).c_str());
    rmdir(folder_.c_str());
  }
}

std::string DosPrivateFolder::FilePath(bool create) {
  if (folder_.empty()) {
    if (!create) return {};
    std::string name = TempRoot() + "/tessera-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) return {};
    folder_ = name;
    // Without a slot the folder is still removed with this object, only not
    // after a signal; eight machines at once is more than a run ever has.
    slot_ = Register(folder_, folder_ + "/" + fileName_);
  }
  return folder_ + "/" + fileName_;
}

void RemoveDosPrivateFolders() {
  for (Slot& slot : slots) RemoveSlot(slot);
}

}  // namespace pc
