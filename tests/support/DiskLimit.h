#pragma once
#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

// While it lives, no file of the process grows past `bytes`, as on a disk
// that is full: the kernel refuses what goes beyond, and the signal it would
// send for that is ignored. The limit and the signal's handling before it
// come back at the end.
class DiskLimit {
 public:
  explicit DiskLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    small.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) {
      std::signal(SIGXFSZ, previous_);
      throw std::runtime_error("the file size limit cannot be set");
    }
  }
  ~DiskLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  DiskLimit(const DiskLimit&) = delete;
  DiskLimit& operator=(const DiskLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
};
