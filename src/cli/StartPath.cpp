#include "cli/StartPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/Quoted.h"

namespace cli {

CheckedPath CheckPath(const std::string& path) {
  const auto failure = [&](const char* why) {
    return CheckedPath{PathKind::Folder, "cannot open " + Quoted(path) + ": " + why};
  };
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return failure(std::strerror(errno));
  if (S_ISDIR(status.st_mode)) {
    // Listing needs both: reading the names and reaching the files.
    if (access(path.c_str(), R_OK | X_OK) != 0) return failure(std::strerror(errno));
    return {PathKind::Folder, {}};
  }
  // A pipe or a device would block or never end; neither is a piece.
  if (!S_ISREG(status.st_mode)) return failure("not a file or folder");
  if (access(path.c_str(), R_OK) != 0) return failure(std::strerror(errno));
  return {PathKind::File, {}};
}

}  // namespace cli
