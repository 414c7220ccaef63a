#include "pc/DosFolderWatch.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace pc {
namespace {

// Every change to what a listing shows: names, sizes, modes and time
// stamps of the entries, and the folder itself moved or gone.
constexpr uint32_t Changes = IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                             IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

// Disks whose every change passes through this kernel.
bool OnLocalDisk(const std::string& hostPath) {
  struct statfs fs {};
  if (statfs(hostPath.c_str(), &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case EXT4_SUPER_MAGIC:  // ext2 and ext3 too
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC: return true;
    default: return false;
  }
}

}  // namespace

DosFolderWatch::DosFolderWatch() { Open(); }

DosFolderWatch::~DosFolderWatch() { Close(); }

void DosFolderWatch::Open() {
  notes_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  mounts_ = open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
}

void DosFolderWatch::Close() {
  if (notes_ >= 0) close(notes_);
  if (mounts_ >= 0) close(mounts_);
  notes_ = mounts_ = -1;
  unchanged_.clear();
  namesUnchanged_.clear();
}

void DosFolderWatch::ForgetAll() {
  Close();
  Open();
}

int DosFolderWatch::StartWatching(const std::string& hostPath) {
  if (notes_ < 0 || mounts_ < 0 || !OnLocalDisk(hostPath)) return NoMark;
  const int mark =
      inotify_add_watch(notes_, hostPath.c_str(), Changes | IN_ONLYDIR | IN_DONT_FOLLOW);
  if (mark < 0) return NoMark;  // out of watches, for one
  // A folder watched again with no change noted stays in its round.
  if (unchanged_.try_emplace(mark, rounds_ + 1).second) ++rounds_;
  namesUnchanged_.insert(mark);
  return mark;
}

DosFolderWatch::Round DosFolderWatch::RoundOf(int mark) const {
  const auto found = unchanged_.find(mark);
  return found == unchanged_.end() ? Round{} : Round{mark, found->second};
}

bool DosFolderWatch::UnchangedIn(const Round& round) const {
  const auto found = unchanged_.find(round.Mark);
  return found != unchanged_.end() && found->second == round.Number;
}

void DosFolderWatch::CollectChanges() {
  if (namesUnchanged_.empty()) return;  // no folder is vouched for that a note could concern
  pollfd ready[2] = {{notes_, POLLIN, 0}, {mounts_, POLLPRI, 0}};
  if (poll(ready, 2, 0) < 0 || (ready[1].revents & (POLLPRI | POLLERR)) != 0 ||
      (ready[0].revents & (POLLERR | POLLNVAL)) != 0) {
    unchanged_.clear();
    namesUnchanged_.clear();
    return;
  }
  if ((ready[0].revents & POLLIN) == 0) return;
  alignas(inotify_event) char buffer[16 * 1024];
  for (;;) {
    const ssize_t got = read(notes_, buffer, sizeof buffer);
    if (got <= 0) return;  // EAGAIN: all taken in
    for (ssize_t at = 0; at < got;) {
      inotify_event event;
      std::memcpy(&event, buffer + at, sizeof event);
      if (event.mask & IN_Q_OVERFLOW) {
        unchanged_.clear();
        namesUnchanged_.clear();
      } else {
        unchanged_.erase(event.wd);
        if ((event.mask & ~(IN_MODIFY | IN_ATTRIB | IN_ISDIR)) != 0)
          namesUnchanged_.erase(event.wd);
      }
      at += static_cast<ssize_t>(sizeof event + event.len);
    }
  }
}

}  // namespace pc
