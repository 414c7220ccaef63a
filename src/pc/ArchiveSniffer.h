#pragma once
#include <sys/stat.h>
#include <cstdint>
#include <string>
#include <unordered_map>

// Which host files hold archives. The answer is kept while the file's size
// and time stamps stay the same, so that the listings DOS reads again at
// every search open each file once, not once a search.
namespace pc {

class ArchiveSniffer {
 public:
  // `st` is what stat says of the regular file at `hostPath`.
  bool IsArchive(const std::string& hostPath, const struct stat& st);

 private:
  struct FileId {
    dev_t Device;
    ino_t Inode;
    bool operator==(const FileId&) const = default;
  };
  struct FileIdHash {
    std::size_t operator()(const FileId& id) const {
      return std::hash<uint64_t>()(static_cast<uint64_t>(id.Inode) * 31 + id.Device);
    }
  };
  struct Answer {
    off_t Size;
    timespec Modified, Changed;
    bool Archive;
  };
  std::unordered_map<FileId, Answer, FileIdHash> answers_;
};

}  // namespace pc
