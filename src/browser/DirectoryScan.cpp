#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "browser/FileBrowser.h"
#include "pc/DosCodePage.h"

namespace {

constexpr uint16_t NoMoreFiles = 18, NoSuchDrive = 15;
constexpr uint8_t EverythingMask = 0xFF;
constexpr uint8_t AllButLabelsMask = 0x37;
constexpr uint8_t FilesOnlyMask = 0x27;

// Reads as two upward triangles, " UP DIR ", and two triangles again.
constexpr std::string_view ParentName = "\x1E\x1E UP DI";
constexpr std::string_view ParentExt = "R \x1E\x1E";

// What a view of the picked file takes from the heap beside the list (source
// window, cell image, text window, saved screen), with room to spare.
constexpr uint32_t ViewReserve = 4 * dos::MaxBlock;

// What an entry costs the DOS heap: a list node of the DOS program, with its
// two links and the link to its description beside the name, extension and
// attribute. A description costs its own size besides. Charged so, a heap
// of a given size lists the same entries however the host keeps them.
constexpr uint16_t EntryHeapCharge = 40;
// The DOS program's description holds the title and author alone.
constexpr uint16_t DescriptionHeapCharge = sizeof(PString<20>) + sizeof(PString<35>);

}  // namespace

// A folder too large for the heap lists the names that fit.
bool FileBrowser::RoomForAnotherName() const { return dos_.MaxAvail() >= ViewReserve; }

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

void FileBrowser::AddEntry(BrowserEntry entry, bool inFront) {
  heapCharges_.emplace_back(dos_, EntryHeapCharge);
  entry.Description = host_.Describe(PString<79>(path_ + entry.Name + entry.Ext));
  if (entry.Description) heapCharges_.emplace_back(dos_, DescriptionHeapCharge);
  if (inFront) entries_.insert(entries_.begin(), std::move(entry));
  else entries_.push_back(std::move(entry));
}

// The names are sorted before any is charged, so a heap too small for the
// folder keeps its first names in order rather than in directory order. An
// order by description fields sees none yet and falls back on the names;
// the run is sorted again once described.
void FileBrowser::ScanNames(std::string_view pattern, uint8_t attrMask, bool directories,
                            const std::unordered_map<std::string, std::string>& longNames) {
  std::vector<BrowserEntry> found;
  dos::SearchRec record;
  for (dos_.FindFirst(pattern, attrMask, record); dos_.DosError() == 0; dos_.FindNext(record)) {
    const std::string_view name = record.Name.View();
    // A root with ".." is a folder that DOS shows as a drive of its own.
    if (name == "..") rootHasParent_ = true;
    if (name == "." || name == "..") continue;
    if (directories && (record.Attr & dos::Directory) == 0) continue;
    const std::size_t dot = name.rfind('.');
    const std::size_t split = dot == std::string_view::npos ? name.size() : dot;
    found.push_back({name.substr(0, split), name.substr(split), record.Attr, std::nullopt,
                     static_cast<uint32_t>(record.Size)});
    if (const auto it = longNames.find(std::string(name)); it != longNames.end())
      found.back().LongName = it->second;
  }
  SortRun(found, order_);
  const std::size_t first = entries_.size();
  for (BrowserEntry& entry : found) {
    if (!RoomForAnotherName()) break;
    AddEntry(std::move(entry));
  }
  notListed_ += static_cast<uint32_t>(found.size() - (entries_.size() - first));
  if (readsDescriptions_)
    std::stable_sort(entries_.begin() + static_cast<std::ptrdiff_t>(first), entries_.end(), order_);
}

void FileBrowser::Rescan() {
  ReleaseEntries();

  dos::SearchRec probe;
  dos_.FindFirst(path_ + "*.*", EverythingMask, probe);
  const uint16_t error = dos_.DosError();
  if (error != 0 && error != NoMoreFiles) {
    // A drive entry stays listed without a disk in it.
    host_.Tell("Cannot list " + path_.Str() + ": " +
               (error == NoSuchDrive ? "no disk in the drive" : "the folder was not found"));
    path_ = CurrentDirectoryPath();
  }

  rootHasParent_ = false;
  notListed_ = 0;
  const auto longNames =
      longNames_ ? dos_.HostNamesIn(path_) : std::unordered_map<std::string, std::string>{};
  hostPath_ = longNames_ ? pc::HostNameToCp437(dos_.HostFolderOf(path_)) : "";
  ScanNames(path_ + "*.*", AllButLabelsMask, true, longNames);
  firstFile_ = entries_.size();
  ScanNames(path_ + mask_, FilesOnlyMask, false, longNames);
  firstDrive_ = entries_.size();
  notListed_ =
      static_cast<uint32_t>(std::min<uint64_t>(notListed_ + dos_.UnlistedIn(path_), UINT32_MAX));
  firstFolder_ = 0;
  AddSpecialEntries();
  if (path_ != filteredPath_) filter_.clear();
  Refilter();
}

void FileBrowser::AddSpecialEntries() {
  for (int drive = 0; drive < 26; ++drive) {
    if ((driveMask_ & (uint32_t{1} << drive)) == 0) continue;
    const char letter = static_cast<char>('A' + drive);
    AddEntry({std::string{"<-= "} + letter + " =-", ">", AttrDrive, std::nullopt});
  }
  if (path_.size() > 4 || rootHasParent_) {
    AddEntry({ParentName, ParentExt, AttrParent, std::nullopt}, true);
    firstFolder_ = 1;
    ++firstFile_;
    ++firstDrive_;
  }
}

void FileBrowser::ReleaseEntries() {
  entries_.clear();
  shown_.clear();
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
