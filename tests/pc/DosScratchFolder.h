#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>

// A folder of one test's own under the system's temp folder (tests run in
// parallel processes), removed with all it holds. Its name fits 8.3, so its
// DOS name does not change when other tests come and go beside it.
class DosScratchFolder {
 public:
  DosScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/dtXXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("no scratch folder");
    path_ = name;
  }
  ~DosScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  DosScratchFolder(const DosScratchFolder&) = delete;
  DosScratchFolder& operator=(const DosScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view relative) const { return path_ + "/" + std::string(relative); }

  // A file with the given bytes; folders on the way are made.
  void File(std::string_view relative, std::string_view content = {}, mode_t mode = 0644) const {
    const std::string path = *this / relative;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    chmod(path.c_str(), mode);
  }
  void Folder(std::string_view relative) const { std::filesystem::create_directories(*this / relative); }

  std::string Read(std::string_view relative) const {
    std::ifstream in(*this / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(std::string_view relative) const { return std::filesystem::exists(*this / relative); }

 private:
  std::string path_;
};
