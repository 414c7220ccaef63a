#include "pc/FirstLooks.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <system_error>
#include <thread>

#include "pc/SignalFreeThread.h"

namespace pc {
namespace {

// Fewer files than this a thread are not worth its start.
constexpr std::size_t FilesPerThread = 512;
// The kernel's work on one folder spreads over eight processors; more
// threads than that gain nothing on a folder of 20,000 pieces.
constexpr unsigned MostThreads = 8;

FirstLook LookAt(int folderFd, const std::string& name) {
  FirstLook look;
  // Non-blocking, so that something that is not a file cannot stop the program.
  const int fd = openat(folderFd, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return look;
  look.Opened = fstat(fd, &look.Facts) == 0;
  if (look.Opened && S_ISREG(look.Facts.st_mode))
    look.Bytes =
        ArchiveSniffer::ReadFirstBytes(fd, static_cast<uint64_t>(look.Facts.st_size), true);
  close(fd);
  return look;
}

}  // namespace

std::vector<FirstLook> LookAtFiles(int folderFd, std::span<const std::string* const> names) {
  std::vector<FirstLook> looks(names.size());
  const unsigned threads = static_cast<unsigned>(
      std::min<std::size_t>({names.size() / FilesPerThread, MostThreads,
                             std::max(1u, std::thread::hardware_concurrency())}));
  // Each thread takes every threads-th file, this one among them.
  const auto share = [&](std::size_t first, std::size_t step) {
    for (std::size_t k = first; k < names.size(); k += step) looks[k] = LookAt(folderFd, *names[k]);
  };
  const std::size_t step = std::max(1u, threads);
  std::vector<std::jthread> helpers;
  for (std::size_t first = 1; first < step; ++first) {
    try {
      helpers.push_back(StartSignalFree<std::jthread>(share, first, step));
    } catch (const std::system_error&) {
      share(first, step);  // no thread to be had: this one takes that share too
    }
  }
  share(0, step);
  return looks;
}

}  // namespace pc
