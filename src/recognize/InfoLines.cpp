#include "recognize/InfoLines.h"

#include <optional>

#include "recognize/SauceWords.h"

namespace {

constexpr std::string_view Description = "FILE_ID.DIZ";

std::string_view LastPart(std::string_view path) {
  if (path.ends_with('\\')) path.remove_suffix(1);
  const std::size_t cut = path.find_last_of("\\:");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

int32_t SizeOf(dos::Runtime& dos, std::string_view path) {
  dos::TestedIo tested(dos);
  dos::File file;
  dos.Assign(file, dos::PathStr(path));
  dos.ResetForReading(file, 1);
  if (dos.IOResult() != 0) return -1;
  const int32_t size = dos.FileSize(file);
  dos.Close(file);
  dos.IOResult();
  return size;
}

// Where a pack member lies: the pack's DOS path and the path inside it.
// DOS tells no free space for what lies in a pack, and does for the pack
// file itself, so the pack is the last folder on the way down that it does
// tell it for. Nothing for a file or folder on the host; `full` names one
// that is there.
struct PackPlace {
  std::string Pack;
  std::string Inside;
};

std::optional<PackPlace> PackPlaceOf(dos::Runtime& dos, std::string_view full) {
  if (dos.DiskFree(full) >= 0) return std::nullopt;
  const std::size_t root = full.find('\\');
  if (root == std::string_view::npos) return std::nullopt;
  for (std::size_t cut = full.find('\\', root + 1); cut != std::string_view::npos;
       cut = full.find('\\', cut + 1)) {
    const std::size_t next = full.find('\\', cut + 1);
    const std::string_view step = full.substr(0, next);
    if (dos.DiskFree(step) < 0)
      return PackPlace{std::string(full.substr(0, cut)), std::string(full.substr(cut + 1))};
    if (next == std::string_view::npos) break;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> InfoLinesFor(dos::Runtime& dos, Recognizer& recognizer,
                                      std::string_view path, bool isFolder) {
  const std::string full(dos.FExpand(path).View());
  std::vector<std::string> lines = {
      "Listed as " + std::string(LastPart(full)) + (isFolder ? ", a folder" : ""),
      "DOS path: " + full,
  };
  const std::string unslashed = full.ends_with('\\') ? full.substr(0, full.size() - 1) : full;
  if (const std::optional<PackPlace> place = PackPlaceOf(dos, unslashed)) {
    lines.push_back("Pack:     " + dos.HostNameFor(place->Pack));
    lines.push_back("Inside:   " + place->Inside);
  } else {
    lines.push_back("Host:     " + dos.HostNameFor(unslashed));
  }
  if (isFolder) {
    const std::string folder = full.ends_with('\\') ? full : full + '\\';
    const std::vector<std::string> diz =
        recognizer.ReadTextLines(folder + std::string(Description));
    if (!diz.empty()) {
      lines.emplace_back();
      lines.emplace_back(Description);
      lines.insert(lines.end(), diz.begin(), diz.end());
    }
    return lines;
  }
  const int32_t size = SizeOf(dos, full);
  if (size >= 0) lines.push_back("Size:     " + std::to_string(size) + " bytes");
  const std::vector<std::string> format = recognizer.FormatLines(full);
  lines.insert(lines.end(), format.begin(), format.end());
  lines.emplace_back();
  if (const std::optional<SauceDetails> details = recognizer.ReadSauce(full)) {
    const std::vector<std::string> words = SauceInWords(*details);
    lines.insert(lines.end(), words.begin(), words.end());
  } else {
    lines.emplace_back("No SAUCE record.");
  }
  return lines;
}
