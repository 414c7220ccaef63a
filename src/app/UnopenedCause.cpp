#include "app/UnopenedCause.h"

#include <filesystem>

#include "pc/RunTimeError.h"

namespace {

constexpr uint16_t FileNotFound = 2, PathNotFound = 3, AccessDenied = 5;

}  // namespace

std::string UnopenedCause(dos::Runtime& dos, std::string_view path) {
  dos::DirStr dir;
  dos::NameStr name;
  dos::ExtStr ext;
  dos::Runtime::FSplit(path, dir, name, ext);
  const std::string shown = name + ext;

  uint16_t code = 0;
  {
    dos::TestedIo tested(dos);
    dos::File file;
    dos.Assign(file, path);
    dos.ResetForReading(file, 1);
    code = dos.IOResult();
    if (code == 0) dos.Close(file);
    dos.IOResult();
  }
  // The folder of a pack's member is no folder of the host; a folder gone
  // with the file has no host path at all.
  const std::string folder = dos.HostFolderOf(dir);
  std::error_code ignored;
  const bool inPack = !folder.empty() && !std::filesystem::is_directory(folder, ignored);
  if (inPack && code == AccessDenied)
    return shown + " cannot be unpacked: damaged, encrypted or an unknown method";
  if (inPack && code == FileNotFound) return shown + " is too large to unpack (over 64 MiB)";
  if (code == FileNotFound || code == PathNotFound) return shown + " is no longer there";
  if (code == 0) return shown + " cannot be read";
  return "Cannot open " + shown + ": " + std::string(pc::RunTimeErrorMeaning(code));
}
