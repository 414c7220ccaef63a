#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "browser/FileBrowser.h"
#include "platform/Dos.h"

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
constexpr uint16_t MostFoundNames = UINT16_MAX - 26 - 1;

// A folder too large for the heap lists the names that fit, and the program
// goes on.
bool RoomForAnotherName(uint16_t entryCount) {
  return entryCount < MostFoundNames && dos::MaxAvail() >= ViewReserve;
}

// The sort key is Name followed by Ext, compared byte by byte as unsigned
// codes with a proper prefix first. The bytes are taken from the two parts
// in place: a large folder's sort makes twenty compares per entry, and
// names mostly differ in their first bytes.
bool KeyBefore(const DirEntry& a, const DirEntry& b) {
  const std::size_t aName = a.Name.size(), bName = b.Name.size();
  const std::size_t aLength = aName + a.Ext.size(), bLength = bName + b.Ext.size();
  for (std::size_t k = 0; k < aLength && k < bLength; ++k) {
    const auto x = static_cast<unsigned char>(k < aName ? a.Name[k] : a.Ext[k - aName]);
    const auto y = static_cast<unsigned char>(k < bName ? b.Name[k] : b.Ext[k - bName]);
    if (x != y) return x < y;
  }
  return aLength < bLength;
}

// Two sorted chains as one. An entry of the right chain goes before an equal
// one of the left: an insertion sort that puts each entry in front of the
// first one not smaller leaves equal keys in the reverse of the found order,
// and the list keeps exactly that order.
DirEntry* Merged(DirEntry* left, DirEntry* right) {
  DirEntry* first = nullptr;
  DirEntry** tail = &first;
  while (left != nullptr && right != nullptr) {
    DirEntry*& taken = KeyBefore(*left, *right) ? left : right;
    *tail = taken;
    tail = &taken->Next;
    taken = taken->Next;
  }
  *tail = left != nullptr ? left : right;
  return first;
}

// Takes `count` entries from `rest` on (count >= 1), following Next, and gives
// them back as a chain sorted by key that ends in nullptr; `rest` moves on to
// the entry after them. The depth is log2 of count.
DirEntry* SortedTake(DirEntry*& rest, std::size_t count) {
  if (count == 1) {
    DirEntry* const one = rest;
    rest = rest->Next;
    one->Next = nullptr;
    return one;
  }
  DirEntry* const left = SortedTake(rest, count / 2);
  DirEntry* const right = SortedTake(rest, count - count / 2);
  return Merged(left, right);
}

DirEntry* LastEntryFrom(DirEntry* entry) {
  while (entry->Next != nullptr) entry = entry->Next;
  return entry;
}

}  // namespace

PString<67> FileBrowser::ReachedOr(std::string_view path, const PString<67>& otherwise) {
  PString<67> reached = dos::ReachFolder(path);
  if (reached.empty()) return otherwise;
  // The drive DOS may have made for a deep folder is listed from now on.
  if (reached[0] > 'B' && reached[0] <= 'Z') DriveMask |= uint32_t{1} << (reached[0] - 'A');
  if (reached.back() != '\\') reached += '\\';
  return reached;
}

PString<67> FileBrowser::CurrentDirectoryPath() {
  PString<67> path = dos::GetDir(0);
  if (path.empty() || path.back() != '\\') path += '\\';
  return path;
}

DirEntry* FileBrowser::AddEntry(DirEntry* after, std::string_view name, std::string_view ext,
                                uint16_t attr) {
  auto* entry = new (dos::GetMem(sizeof(DirEntry))) DirEntry;
  entry->Name = name;
  entry->Ext = ext;
  entry->Attr = attr;
  if (after != nullptr) {
    entry->Prev = after;
    entry->Next = after->Next;
    if (after->Next != nullptr) after->Next->Prev = entry;
    after->Next = entry;
  } else {
    entry->Next = Head;
    if (Head != nullptr) Head->Prev = entry;
    Head = entry;
  }
  entry->Description = Describe(PString<79>(Path + entry->Name + entry->Ext));
  ++EntryCount;
  return entry;
}

void FileBrowser::SortRun(DirEntry* first, DirEntry* last) {
  if (first == last) return;
  if (Options == 0) Options = 1;
  if ((Options & 1) == 0) return;

  DirEntry* const before = first->Prev;
  DirEntry* const after = last->Next;
  std::size_t count = 1;
  for (const DirEntry* entry = first; entry != last; entry = entry->Next) ++count;
  DirEntry* rest = first;
  DirEntry* const sorted = SortedTake(rest, count);

  // The sorted chain is linked forward only; its backward links and its two
  // ends are set as it goes back between the run's neighbours.
  DirEntry* previous = before;
  for (DirEntry* entry = sorted; entry != nullptr; entry = entry->Next) {
    entry->Prev = previous;
    previous = entry;
  }
  previous->Next = after;
  if (after != nullptr) after->Prev = previous;
  if (before != nullptr) before->Next = sorted;
  else Head = sorted;
}

void FileBrowser::ScanNames(std::string_view pattern, uint8_t attrMask, bool directories) {
  dos::SearchRec found;
  for (dos::FindFirst(pattern, attrMask, found); dos::DosError() == 0; dos::FindNext(found)) {
    const std::string_view name = found.Name.View();
    // A root with ".." is a folder that DOS shows as a drive of its own.
    if (name == "..") rootHasParent_ = true;
    if (name == "." || name == "..") continue;
    if (!RoomForAnotherName(EntryCount)) break;
    if (directories && (found.Attr & dos::Directory) == 0) continue;
    const std::size_t dot = name.rfind('.');
    const std::size_t split = dot == std::string_view::npos ? name.size() : dot;
    BottomEntry = AddEntry(BottomEntry, name.substr(0, split), name.substr(split), found.Attr);
  }
}

void FileBrowser::Rescan() {
  FreeEntries();
  CurrentIndex = 1;
  EntryCount = 0;
  BottomEntry = nullptr;

  dos::SearchRec probe;
  dos::FindFirst(Path + "*.*", EverythingMask, probe);
  const uint16_t error = dos::DosError();
  if (error != 0 && error != NoMoreFiles) Path = CurrentDirectoryPath();

  rootHasParent_ = false;

  ScanNames(Path + "*.*", AllButLabelsMask, true);
  if (Head != nullptr) {
    SortRun(Head, BottomEntry);
    BottomEntry = LastEntryFrom(Head);
  }
  DirEntry* const lastDirectory = BottomEntry;

  ScanNames(Path + Mask, FilesOnlyMask, false);
  DirEntry* const firstFile = lastDirectory == nullptr ? Head : lastDirectory->Next;
  if (firstFile != nullptr) {
    SortRun(firstFile, BottomEntry);
    BottomEntry = LastEntryFrom(Head);
  }

  AddSpecialEntries();

  TopEntry = CurrentEntry = VisibleCursor = Head;
  BottomEntry = Head;
  for (uint16_t row = 1; row < PageRows && BottomEntry->Next != nullptr; ++row)
    BottomEntry = BottomEntry->Next;
}

void FileBrowser::AddSpecialEntries() {
  for (int drive = 0; drive < 26; ++drive) {
    if ((DriveMask & (uint32_t{1} << drive)) == 0) continue;
    const char letter = static_cast<char>('A' + drive);
    BottomEntry = AddEntry(BottomEntry, std::string{"<-= "} + letter + " =-", ">", AttrDrive);
  }
  if (Path.size() > 4 || rootHasParent_) {
    Head = AddEntry(nullptr, ParentName, ParentExt, AttrParent);
  }
}

void FileBrowser::FreeEntries() { ReleaseEntries(true); }

void FileBrowser::ReleaseEntries(bool releaseDescriptions) {
  DirEntry* entry = Head;
  while (entry != nullptr) {
    DirEntry* next = entry->Next;
    if (releaseDescriptions && entry->Description != nullptr) FreeDescription(entry->Description);
    entry->~DirEntry();
    dos::FreeMem(entry, sizeof(DirEntry));
    entry = next;
  }
  Head = TopEntry = BottomEntry = CurrentEntry = VisibleCursor = nullptr;
}

void FileBrowser::CutToParent() {
  // Above a drive's root is only the folder that a drive of its own stands for.
  if (Path.size() <= 3) {
    if (rootHasParent_) Path = ReachedOr(Path + "..", Path);
    return;
  }
  const std::string_view path = Path.View();
  const std::size_t last = path.rfind('\\');
  if (last == 0 || last == std::string_view::npos) return;
  const std::size_t previous = path.rfind('\\', last - 1);
  if (previous == std::string_view::npos) return;
  Path.Truncate(previous + 1);
}

void FileBrowser::PickCurrent() {
  FreePicked();
  const DirEntry& entry = *CurrentEntry;
  auto* picked = new (dos::GetMem(sizeof(PickedFile))) PickedFile;
  picked->Attr = entry.Attr;
  if (entry.Attr & AttrParent) picked->FullPath = Path;
  else if (entry.Attr & dos::Directory) picked->FullPath = Path + entry.Name + entry.Ext + "\\";
  else if (entry.Attr & AttrDrive) picked->FullPath = std::string{entry.Name[4], ':', '\\'};
  else picked->FullPath = Path + entry.Name + entry.Ext;
  PickedList = picked;
}

void FileBrowser::FreePicked() {
  while (PickedList != nullptr) {
    PickedFile* next = PickedList->Next;
    PickedList->~PickedFile();
    dos::FreeMem(PickedList, sizeof(PickedFile));
    PickedList = next;
  }
}
