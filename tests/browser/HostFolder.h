#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

// A fresh host folder that is the process's working directory while it
// lives, so that a machine made after it starts with it as DOS's current
// directory. Make it before the TestPc.
class HostFolder {
 public:
  HostFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tbXXXXXX").string();
    root_ = mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
  }
  ~HostFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(root_, ignored);
  }
  HostFolder(const HostFolder&) = delete;
  HostFolder& operator=(const HostFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }

  // Names relative to the root; a name ending in '/' is a folder.
  void Make(std::initializer_list<std::string_view> names) const {
    for (std::string_view name : names) {
      if (name.ends_with('/')) std::filesystem::create_directories(root_ / name);
      else Write(name, "");
    }
  }
  void Write(std::string_view name, std::string_view content) const {
    const std::filesystem::path path = root_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }
  void Enter(std::string_view folder) const { std::filesystem::current_path(root_ / folder); }

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};
