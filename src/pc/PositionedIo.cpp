/*
 * Repeats pread and pwrite at an explicit offset, which leaves the descriptor's own file position
 * alone, and adds up partial transfers until the count is met or no more can be moved.
 */
#include "pc/PositionedIo.h"

#include <unistd.h>
#include <cerrno>

namespace pc {

uint64_t ReadFully(int fd, uint8_t* buffer, uint64_t count, uint64_t offset) {
  uint64_t done = 0;
  while (done < count) {
    const ssize_t got = pread(fd, buffer + done, count - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    // Zero means the end of the file; trying again would loop forever.
    if (got <= 0) break;
    done += static_cast<uint64_t>(got);
  }
  return done;
}

uint64_t WriteFully(int fd, const uint8_t* buffer, uint64_t count, uint64_t offset) {
  uint64_t done = 0;
  while (done < count) {
    const ssize_t put = pwrite(fd, buffer + done, count - done, static_cast<off_t>(offset + done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += static_cast<uint64_t>(put);
  }
  return done;
}

}  // namespace pc
