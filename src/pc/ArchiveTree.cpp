#include "pc/ArchiveTree.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <new>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "pc/DosNames.h"
#include "pc/LongWork.h"

namespace pc {
namespace {

// Members whose names say they are archives are looked into; others stay
// files without being unpacked to find out.
constexpr std::array<std::string_view, 13> ArchiveExtensions = {
    "ZIP", "7Z", "RAR", "LZH", "LHA", "CAB", "TAR", "TGZ", "TBZ", "TXZ", "GZ", "BZ2", "XZ"};
static_assert(ArchiveExtensions.size() == 13);

bool NamesArchive(std::string_view dosName) {
  const std::size_t dot = dosName.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view ext = dosName.substr(dot + 1);
  return std::find(ArchiveExtensions.begin(), ArchiveExtensions.end(), ext) !=
         ArchiveExtensions.end();
}

// A member's path as names of folders and a last name. Either separator
// counts: archives made on DOS use backslashes. Names that would climb out
// of the archive or say nothing are dropped.
std::vector<std::string> SplitMemberPath(std::string_view path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view name = path.substr(start, end - start);
    if (!name.empty() && name != "." && name != "..") names.emplace_back(name);
    start = end + 1;
  }
  return names;
}

uint32_t ClampedSize(uint64_t size) {
  return static_cast<uint32_t>(std::min<uint64_t>(size, INT32_MAX));
}

// Whether the DOS name a member's path gets may name an archive: its
// extension is made of the letters and digits of the path's, in upper
// case, three at most. Only such members are looked into while the
// directory is read; their DOS names decide once they are known.
bool MayNameArchive(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  std::string ext = ".";
  for (const char c : name.substr(dot + 1)) {
    if (ext.size() == 4) break;
    if (std::isalnum(static_cast<unsigned char>(c)))
      ext += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return NamesArchive(ext);
}

// What a member's first bytes say: an archive ArchiveReader reads. A 7z
// keeps its headers at its end, so one longer than its head counts by its
// signature; it is read through when it is entered.
bool HeadHoldsArchive(std::string head, std::size_t headSize) {
  if (head.size() == headSize && head.starts_with(SevenZipSignature)) return true;
  return IsReadableArchive(ArchiveSource::OfBytes(std::make_shared<std::string>(std::move(head))));
}

// Whether one host name sorts before another as the list orders names:
// letters in either case alike, as their DOS names are, whatever the locale.
bool SortsBefore(std::string_view a, std::string_view b) {
  const auto folded = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte;
  };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return folded(x) < folded(y); });
}

// What an entry costs while the headers are read and once it is listed: the
// pending entry and its index by name, the DOS entry with both its names
// and its index, the entry's target; its name is held three times.
constexpr uint64_t EntryCharge = 384;
uint64_t EntryCost(const std::string& name) { return EntryCharge + 3 * name.size(); }

}  // namespace

// The folders as the headers come, before they get their DOS names. They
// hold no more than the listing budget: once it is spent, the folder with
// the most files gives up the half of them that sorts last, and keeps no
// file that would sort after those from then on, so that every folder
// keeps the files it lists first and counts those it leaves out. Folders
// are listed before files, and are left out only when no folder has files
// enough to make room worth the work.
struct ArchiveTree::Builder {
  struct Pending {
    std::string Name;
    Target To;
    uint64_t Size = 0;
    int64_t Time = 0;
    bool HoldsArchive = false;  // by its first bytes
  };
  struct PendingFolder {
    std::vector<Pending> Entries;  // in the order the archive first names them
    std::unordered_map<std::string, std::size_t> ByName;
    std::size_t Files = 0;
    std::optional<std::string> Cut;  // set once the budget made room here: the first file left out
    uint64_t Unlisted = 0;           // members the listing cannot reach
  };
  explicit Builder(uint64_t budget) : Budget(budget) {}

  const uint64_t Budget;
  std::vector<PendingFolder> Folders{1};
  uint64_t Charged = 0;
  bool Full = false;  // no more room can be made

  bool CutOff(const PendingFolder& pending, const std::string& name, bool file) const {
    return file && pending.Cut && !SortsBefore(name, *pending.Cut);
  }

  // The number of the entry of `name` in `folder`, made when new; SIZE_MAX
  // when the budget leaves it out.
  std::size_t EntryFor(std::size_t folder, const std::string& name, bool file) {
    PendingFolder& pending = Folders[folder];
    if (const auto found = pending.ByName.find(name); found != pending.ByName.end())
      return found->second;
    const uint64_t cost = EntryCost(name);
    if (CutOff(pending, name, file)) return SIZE_MAX;
    while (Charged + cost > Budget) {
      if (!MakeRoom() || CutOff(pending, name, file)) return SIZE_MAX;
    }
    Charged += cost;
    if (file) ++pending.Files;
    pending.ByName.emplace(name, pending.Entries.size());
    pending.Entries.push_back(Pending{name, Target{Target::Member, SIZE_MAX}, 0, 0, false});
    return pending.Entries.size() - 1;
  }

  // The entry of the folder of that name in `folder`; a file of the same
  // name gives way to it. SIZE_MAX when the budget leaves it out.
  std::size_t FolderEntry(std::size_t folder, const std::string& name) {
    const std::size_t k = EntryFor(folder, name, false);
    if (k == SIZE_MAX || Folders[folder].Entries[k].To.What == Target::Folder) return k;
    if (Folders[folder].Entries[k].To.Index != SIZE_MAX) --Folders[folder].Files;
    const std::size_t made = Folders.size();
    Folders.emplace_back();
    Folders[folder].Entries[k].To = Target{Target::Folder, made};
    Folders[folder].Entries[k].Size = 0;
    return k;
  }

  // Gives up the later half of the files of the folder with the most; false
  // when that would free too little to be worth it, as it would again and
  // again for a pack of many folders of few files each.
  bool MakeRoom() {
    if (Full) return false;
    PendingFolder& largest = *std::ranges::max_element(
        Folders, [](const PendingFolder& a, const PendingFolder& b) { return a.Files < b.Files; });
    if (largest.Files * EntryCharge * 2 < Budget / 32) {
      Full = true;
      return false;
    }
    std::vector<std::size_t> files;
    for (std::size_t k = 0; k < largest.Entries.size(); ++k) {
      if (largest.Entries[k].To.What == Target::Member) files.push_back(k);
    }
    std::ranges::sort(files, [&largest](std::size_t a, std::size_t b) {
      return SortsBefore(largest.Entries[a].Name, largest.Entries[b].Name);
    });
    const std::size_t kept = files.size() / 2;
    largest.Cut = largest.Entries[files[kept]].Name;
    std::vector<bool> leaving(largest.Entries.size(), false);
    for (std::size_t k = kept; k < files.size(); ++k) leaving[files[k]] = true;
    std::vector<Pending> staying;
    staying.reserve(largest.Entries.size() - (files.size() - kept));
    largest.ByName.clear();
    for (std::size_t k = 0; k < largest.Entries.size(); ++k) {
      if (leaving[k]) {
        Charged -= EntryCost(largest.Entries[k].Name);
        ++largest.Unlisted;
        continue;
      }
      largest.ByName.emplace(largest.Entries[k].Name, staying.size());
      staying.push_back(std::move(largest.Entries[k]));
    }
    largest.Entries = std::move(staying);
    largest.Files = kept;
    return true;
  }

  void Add(const ArchiveMember& member, std::size_t header, bool holdsArchive) {
    const std::vector<std::string> names = SplitMemberPath(member.Path);
    if (names.empty()) return;
    std::size_t folder = Root;
    for (std::size_t k = 0; k + 1 < names.size(); ++k) {
      const std::size_t entry = FolderEntry(folder, names[k]);
      if (entry == SIZE_MAX) {
        ++Folders[folder].Unlisted;
        return;
      }
      folder = Folders[folder].Entries[entry].To.Index;
    }
    if (member.Folder) {
      const std::size_t entry = FolderEntry(folder, names.back());
      if (entry == SIZE_MAX) ++Folders[folder].Unlisted;
      else Folders[folder].Entries[entry].Time = member.Time;
      return;
    }
    const std::size_t entry = EntryFor(folder, names.back(), true);
    if (entry == SIZE_MAX) {
      ++Folders[folder].Unlisted;
      return;
    }
    // A folder keeps its name; a later copy of a file replaces the earlier
    // one, as unpacking the archive would.
    if (Folders[folder].Entries[entry].To.What == Target::Folder) return;
    Folders[folder].Entries[entry] = Pending{names.back(), Target{Target::Member, header},
                                             member.Size, member.Time, holdsArchive};
  }
};

ArchiveTree::ArchiveTree(ArchiveSource source, std::string identity, int depth, uint32_t time,
                         DosMemberCache& members, LongWork& work, uint64_t listingBudget)
    : source_(std::move(source)),
      identity_(std::move(identity)),
      depth_(depth),
      members_(members),
      work_(work) {
  ArchiveReader reader(source_);
  if (!reader.Readable()) return;
  reader.HearDuring(work_, true);
  Builder builder(listingBudget);
  ArchiveMember member;
  uint64_t position = 0;
  // Past the budget the headers are still read, to keep the names that
  // sort first and count the others, as far as the stream limit and the
  // person's patience go.
  while (reader.StreamPosition() <= StreamLimit && reader.Next(member)) {
    const bool holdsArchive = depth_ < DepthLimit && !member.Folder &&
                              MayNameArchive(member.Path) &&
                              HeadHoldsArchive(reader.ReadHead(HeadSize), HeadSize);
    builder.Add(member, declaredSizes_.size(), holdsArchive);
    declaredSizes_.push_back(member.Size);
    // A header costs a block's reading at least; a compressed stream, all
    // that was unpacked to reach it.
    const uint64_t reached = reader.StreamPosition();
    const bool stop = work_.Worked(std::max<uint64_t>(reached - std::min(reached, position), 512) +
                                   (holdsArchive ? HeadSize : 0));
    position = reached;
    // Left early, the archive is not entered at all: a listing cut short
    // would pass for the whole.
    if (stop) return;
  }
  if (reader.Stopped()) return;
  readable_ = true;

  folders_.resize(builder.Folders.size());
  for (std::size_t f = 0; f < folders_.size(); ++f) {
    const std::vector<Builder::Pending>& pending = builder.Folders[f].Entries;
    std::vector<std::string> names;
    names.reserve(pending.size());
    for (const Builder::Pending& entry : pending) names.push_back(entry.Name);
    const std::vector<std::string> shortNames = ShortNames(names);
    ArchiveFolder& folder = folders_[f];
    folder.Listing.Time = time;
    folder.Listing.Unlisted = builder.Folders[f].Unlisted;
    for (std::size_t k = 0; k < pending.size(); ++k) {
      DosDirEntry entry;
      entry.HostName = pending[k].Name;
      entry.DosName = shortNames[k];
      entry.Padded = PadName(entry.DosName);
      const bool isFolder = pending[k].To.What == Target::Folder;
      entry.Attr = isFolder ? DosDirectory : DosArchive;
      if (pending[k].Name.front() == '.') entry.Attr |= DosHidden;
      entry.Size = isFolder ? 0 : ClampedSize(pending[k].Size);
      entry.Time = pending[k].Time != 0 ? PackDosTime(pending[k].Time) : time;
      Target target = pending[k].To;
      if (pending[k].HoldsArchive && NamesArchive(entry.DosName)) {
        target.What = Target::NestedArchive;
        entry.Attr = DosDirectory | (entry.Attr & DosHidden);
        entry.Size = 0;
      }
      folder.Listing.byName_.emplace(entry.Padded, folder.Listing.Entries.size());
      folder.Listing.Entries.push_back(std::move(entry));
      folder.Targets.push_back(target);
    }
  }
}

ArchiveTree::~ArchiveTree() = default;

ArchiveTree::Target ArchiveTree::TargetOf(std::size_t folder, const DosDirEntry& entry) const {
  const ArchiveFolder& listing = folders_[folder];
  return listing.Targets[static_cast<std::size_t>(&entry - listing.Listing.Entries.data())];
}

std::string ArchiveTree::KeyOf(std::size_t member) const {
  return identity_ + "#" + std::to_string(member);
}

ArchiveTree::Unpacked ArchiveTree::Unpack(std::size_t member,
                                          std::shared_ptr<const std::string>& bytes,
                                          bool escStops) {
  const std::string key = KeyOf(member);
  bytes = members_.Find(key);
  if (bytes) return Unpacked::Done;
  if (member >= declaredSizes_.size()) return Unpacked::Unreadable;
  if (declaredSizes_[member] > MemberLimit) return Unpacked::TooLarge;
  if (!reader_ || readerNext_ > member) {
    reader_ = std::make_unique<ArchiveReader>(source_);
    readerNext_ = 0;
  }
  reader_->HearDuring(work_, escStops);
  auto data = std::make_shared<std::string>();
  ArchiveReader::Data result = ArchiveReader::Data::Unreadable;
  try {
    ArchiveMember header;
    bool found = true;
    while (found && readerNext_ <= member) {
      found = reader_->Next(header);
      ++readerNext_;
    }
    if (found) result = reader_->ReadData(*data, MemberLimit, work_, escStops);
  } catch (const std::bad_alloc&) {
    // Memory the system refuses (a limit set on the process, a machine
    // short of it) leaves the member unopenable, as a damaged one is.
    reader_.reset();
    return Unpacked::Unreadable;
  } catch (...) {
    reader_.reset();
    throw;
  }
  if (result != ArchiveReader::Data::Complete) {
    // What failed or stopped may have left the stream anywhere; the next
    // member starts over.
    reader_.reset();
    return result == ArchiveReader::Data::TooLarge ? Unpacked::TooLarge : Unpacked::Unreadable;
  }
  bytes = std::move(data);
  members_.Keep(key, bytes);
  return Unpacked::Done;
}

ArchiveTree::Unpacked ArchiveTree::Glance(std::size_t member,
                                          std::shared_ptr<const std::string>& bytes) {
  bytes = members_.Find(KeyOf(member));
  if (bytes) return Unpacked::Done;
  if (member >= declaredSizes_.size()) return Unpacked::Unreadable;
  // A declared size can lie; the budget is charged what was declared, and
  // the member's own limit still holds the unpacking to what it may reach.
  // Headers passed over on the way cost the budget too: glances in an order
  // far from the archive's (a pack stored in no order, listed sorted) walk
  // the directory again for each, and would take minutes for a large pack.
  const uint64_t declared = declaredSizes_[member];
  const std::size_t from = reader_ && readerNext_ <= member ? readerNext_ : 0;
  const uint64_t cost = declared + (member - from) * SkippedHeaderCharge;
  if (declared > GlanceMemberLimit || cost > GlanceBudget - glanced_) return Unpacked::TooLarge;
  glanced_ += cost;
  const uint64_t before = work_.StopsAsked();
  const Unpacked result = Unpack(member, bytes, true);
  if (work_.StopsAsked() != before) glanced_ = GlanceBudget;
  return result;
}

}  // namespace pc
