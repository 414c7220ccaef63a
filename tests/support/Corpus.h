#pragma once
#include <filesystem>

// The real-world pieces beside the project; tests that measure against them
// skip where the folder is not there.
inline std::filesystem::path CorpusFolder() {
  return std::filesystem::path(TESSERA_SOURCE_DIR) / ".." / "shared" / "corpus";
}
