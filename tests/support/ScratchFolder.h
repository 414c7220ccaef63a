#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "pc/Dos.h"
#include "pc/Machine.h"

// A host folder of one test's own under the system's temp folder (tests run
// in parallel processes), removed with all it holds. Its name fits 8.3, so
// its DOS name does not change when other tests come and go beside it.
// Entered, it is the process's working directory while it lives, so that a
// machine made after it starts there as DOS's current directory and a test
// reaches its files by their plain DOS names: make it before the TestPc.
class ScratchFolder {
 public:
  enum EnterIt { Entered };

  ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/tsXXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("no scratch folder");
    root_ = name;
  }
  explicit ScratchFolder(EnterIt) : ScratchFolder() {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(root_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::string Path() const { return root_.string(); }
  std::string operator/(std::string_view relative) const { return (root_ / relative).string(); }

  // A file with the given bytes; folders on the way are made.
  void Write(std::string_view relative, std::string_view content = {}, mode_t mode = 0644) const {
    const std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
    chmod(path.c_str(), mode);
  }
  // Writes the file, then gives its DOS path on the machine.
  std::string DosFile(pc::Machine& machine, std::string_view relative,
                      std::string_view content) const {
    Write(relative, content);
    return DosPath(machine, relative);
  }
  void Folder(std::string_view relative) const {
    std::filesystem::create_directories(root_ / relative);
  }
  // Names relative to the root; a name ending in '/' is a folder.
  void Make(std::initializer_list<std::string_view> names) const {
    for (std::string_view name : names) {
      if (name.ends_with('/')) Folder(name);
      else Write(name);
    }
  }
  void Enter(std::string_view relative) const { std::filesystem::current_path(root_ / relative); }

  std::string Read(std::string_view relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  bool Exists(std::string_view relative) const { return std::filesystem::exists(root_ / relative); }

  // The DOS path of a name in the folder, as the machine maps it.
  std::string DosPath(pc::Machine& machine, std::string_view relative) const {
    return machine.dos().DosPathOf((root_ / relative).string());
  }

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};
