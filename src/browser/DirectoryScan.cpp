#include <cstddef>
#include <cstdint>
#include <string>

#include "browser/FileBrowser.h"

namespace {

constexpr uint16_t NoMoreFiles = 18;
constexpr uint8_t EverythingMask = 0xFF;
constexpr uint8_t AllButLabelsMask = 0x37;
constexpr uint8_t FilesOnlyMask = 0x27;

// Reads as two upward triangles, " UP DIR ", and two triangles again.
constexpr std::string_view ParentName = "\x1E\x1E UP DI";
constexpr std::string_view ParentExt = "R \x1E\x1E";

// What a view of the picked file takes from the heap beside the list (source
// window, cell image, text window, saved screen), with room to spare.
constexpr uint32_t ViewReserve = 4 * dos::MaxBlock;
// Counts are 16-bit: the found names leave room for the drive and parent entries.
constexpr std::size_t MostFoundNames = UINT16_MAX - 26 - 1;

// What an entry costs the DOS heap: a list node of the DOS program, with its
// two links and the link to its description beside the name, extension and
// attribute. A description costs its own size besides. Charged so, a heap
// of a given size lists the same entries however the host keeps them.
constexpr uint16_t EntryHeapCharge = 40;
constexpr uint16_t DescriptionHeapCharge = sizeof(SauceInfo);

}  // namespace

// A folder too large for the heap lists the names that fit.
bool FileBrowser::RoomForAnotherName() const {
  return entries_.size() < MostFoundNames && dos_.MaxAvail() >= ViewReserve;
}

PString<67> FileBrowser::ReachedOr(std::string_view path, const PString<67>& otherwise) {
  PString<67> reached = dos_.ReachFolder(path);
  if (reached.empty()) return otherwise;
  // The drive DOS may have made for a deep folder is listed from now on.
  if (reached[0] > 'B' && reached[0] <= 'Z') driveMask_ |= uint32_t{1} << (reached[0] - 'A');
  if (reached.back() != '\\') reached += '\\';
  return reached;
}

PString<67> FileBrowser::CurrentDirectoryPath() {
  PString<67> path = dos_.GetDir(0);
  if (path.empty() || path.back() != '\\') path += '\\';
  return path;
}

void FileBrowser::AddEntry(std::string_view name, std::string_view ext, uint16_t attr,
                           bool inFront) {
  BrowserEntry entry{name, ext, attr, std::nullopt};
  heapCharges_.emplace_back(dos_, EntryHeapCharge);
  entry.Description = host_.Describe(PString<79>(path_ + entry.Name + entry.Ext));
  if (entry.Description) heapCharges_.emplace_back(dos_, DescriptionHeapCharge);
  if (inFront) entries_.insert(entries_.begin(), std::move(entry));
  else entries_.push_back(std::move(entry));
}

void FileBrowser::ScanNames(std::string_view pattern, uint8_t attrMask, bool directories) {
  dos::SearchRec found;
  for (dos_.FindFirst(pattern, attrMask, found); dos_.DosError() == 0; dos_.FindNext(found)) {
    const std::string_view name = found.Name.View();
    // A root with ".." is a folder that DOS shows as a drive of its own.
    if (name == "..") rootHasParent_ = true;
    if (name == "." || name == "..") continue;
    if (!RoomForAnotherName()) break;
    if (directories && (found.Attr & dos::Directory) == 0) continue;
    const std::size_t dot = name.rfind('.');
    const std::size_t split = dot == std::string_view::npos ? name.size() : dot;
    AddEntry(name.substr(0, split), name.substr(split), found.Attr);
  }
}

void FileBrowser::Rescan() {
  ReleaseEntries();

  dos::SearchRec probe;
  dos_.FindFirst(path_ + "*.*", EverythingMask, probe);
  const uint16_t error = dos_.DosError();
  if (error != 0 && error != NoMoreFiles) path_ = CurrentDirectoryPath();

  rootHasParent_ = false;
  ScanNames(path_ + "*.*", AllButLabelsMask, true);
  const std::size_t directories = entries_.size();
  SortRun(entries_, order_);
  ScanNames(path_ + mask_, FilesOnlyMask, false);
  SortRun(std::span(entries_).subspan(directories), order_);
  AddSpecialEntries();
}

void FileBrowser::AddSpecialEntries() {
  for (int drive = 0; drive < 26; ++drive) {
    if ((driveMask_ & (uint32_t{1} << drive)) == 0) continue;
    const char letter = static_cast<char>('A' + drive);
    AddEntry(std::string{"<-= "} + letter + " =-", ">", AttrDrive);
  }
  if (path_.size() > 4 || rootHasParent_) AddEntry(ParentName, ParentExt, AttrParent, true);
}

void FileBrowser::ReleaseEntries() {
  entries_.clear();
  heapCharges_.clear();
  top_ = current_ = 0;
}

void FileBrowser::CutToParent() {
  // Above a drive's root is only the folder that a drive of its own stands for.
  if (path_.size() <= 3) {
    if (rootHasParent_) path_ = ReachedOr(path_ + "..", path_);
    return;
  }
  const std::string_view path = path_.View();
  const std::size_t last = path.rfind('\\');
  if (last == 0 || last == std::string_view::npos) return;
  const std::size_t previous = path.rfind('\\', last - 1);
  if (previous == std::string_view::npos) return;
  path_.Truncate(previous + 1);
}
