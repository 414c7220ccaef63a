#pragma once
#include <string>

namespace cli {

enum class PathKind { Folder, File };

struct CheckedPath {
  PathKind Kind = PathKind::Folder;
  std::string Error;  // why it cannot be opened; empty when it can
};

// Whether a folder can be listed, or a file read, at the path.
CheckedPath CheckPath(const std::string& path);

}  // namespace cli
