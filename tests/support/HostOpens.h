#pragma once
#include <sys/inotify.h>
#include <unistd.h>

#include <map>
#include <string>

// The opens of the files in a host folder since it was made, as the kernel
// notes them: what a test counts that is about files opened once.
class HostOpens {
 public:
  explicit HostOpens(const std::string& folder) : notes_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (notes_ >= 0 && inotify_add_watch(notes_, folder.c_str(), IN_OPEN) < 0) {
      close(notes_);
      notes_ = -1;
    }
  }
  ~HostOpens() {
    if (notes_ >= 0) close(notes_);
  }
  HostOpens(const HostOpens&) = delete;
  HostOpens& operator=(const HostOpens&) = delete;

  bool Watching() const { return notes_ >= 0; }
  // Each file's name with its opens.
  const std::map<std::string, int>& All() {
    alignas(inotify_event) char events[4096];
    for (ssize_t got; notes_ >= 0 && (got = read(notes_, events, sizeof events)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len > 0) ++counts_[event->name];
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return counts_;
  }
  int Of(const std::string& name) {
    const auto& all = All();
    const auto found = all.find(name);
    return found == all.end() ? 0 : found->second;
  }

 private:
  int notes_;
  std::map<std::string, int> counts_;
};
