#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A scratch folder that is the current directory while it lives, so that a
// test reaches its files by their plain DOS names. Make it before the TestPc.
class ArtFolder {
 public:
  ArtFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "artXXXXXX").string();
    Path = mkdtemp(pattern.data());
    std::filesystem::current_path(Path);
  }
  ~ArtFolder() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::permissions(Path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(Path, ignored);
  }
  ArtFolder(const ArtFolder&) = delete;
  ArtFolder& operator=(const ArtFolder&) = delete;

  void Write(const std::string& name, std::string_view bytes, mode_t mode = 0644) const {
    const std::filesystem::path file = std::filesystem::path(Path) / name;
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    chmod(file.c_str(), mode);
  }
  void MakeFolder(const std::string& name) const {
    std::filesystem::create_directory(std::filesystem::path(Path) / name);
  }

  std::string Path;

 private:
  std::filesystem::path previous_;
};

// The 128-byte metadata record art files end with, with the given title
// (35 bytes) and author (20 bytes) and the other fields zero.
inline std::string SauceRecord(std::string_view title, std::string_view author) {
  std::string record = "SAUCE00";
  record += std::string(title).append(35, ' ').substr(0, 35);
  record += std::string(author).append(20, ' ').substr(0, 20);
  record.resize(128, '\0');
  return record;
}
