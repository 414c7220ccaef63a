#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "browser/BrowserEntry.h"
#include "browser/BrowserHost.h"
#include "browser/ListOrder.h"
#include "platform/Dos.h"
#include "platform/PString.h"

// A reusable browser of one DOS directory: parent entry, subdirectories,
// files matching a mask and drive entries, a window of pageRows rows with
// one current entry, and a selection loop that ends with an entry picked or
// nothing. Its host reads the commands, draws the list and describes the
// files; the order of the folders and of the files is the one it is given.
//
// The list is charged to the DOS heap entry by entry, as it is built: a
// folder too large for the heap lists the first names in order that fit,
// with room left for a view of one of them, and says how many it left out.
//
// The list can be ordered anew by another key, narrowed to the entries that
// contain a text, and searched for a name's start; the parent and drive
// entries stay where they are through all three.
class FileBrowser {
 public:
  // Finds the drives that answer. An empty mask lists every file.
  FileBrowser(dos::Runtime& dos, BrowserHost& host, std::string_view mask, uint16_t pageRows,
              ListOrder order = ByName);
  FileBrowser(const FileBrowser&) = delete;
  FileBrowser& operator=(const FileBrowser&) = delete;

  // Lists the folder `dir` names (the current directory when it cannot be
  // searched) and runs the selection loop; the list is released when it
  // ends. Lets through what the host's operations let through, and
  // pc::RunTimeError 203 when the heap refuses an entry.
  std::optional<PickedEntry> Browse(std::string_view dir);
  // Lists the same folder anew with another mask, from its first entry, or
  // on the entry that was current where the place is kept.
  void SetMask(std::string_view mask);

  // Whether the bar comes back to the entry it left: the folder left through
  // the parent entry, the entry current before a mask change. Off at first.
  void KeepPlace(bool keep) { keepPlace_ = keep; }
  // Whether the entries carry the host's long names and the window the
  // folder's host path, from the next listing on. Off at first.
  void ShowLongNames(bool show) { longNames_ = show; }
  // The next listing puts the bar on the entry of this name (with its
  // extension), where the folder still has it, instead of the first.
  void PlaceOn(std::string_view name) { placeOn_ = name; }
  // Lists the folder `dir` names as Browse would, without showing it or
  // waiting for a command: for ListedFiles before the first Browse.
  void Survey(std::string_view dir);
  // The names of the files the last listing showed, in its order.
  const std::vector<PString<12>>& ListedFiles() const { return listedFiles_; }
  // The list in the next order of the cycle, or its order turned round,
  // folders still first; the bar stays on its entry.
  void CycleOrder();
  void ReverseOrder();
  // Shows only the entries whose name (long name too, where shown), title,
  // author or group contains
  // `text`, in any case; empty shows them all again. Another folder listed
  // shows them all. The bar stays on its entry while that is shown, and
  // goes to the first otherwise.
  void SetFilter(std::string_view text);
  // Moves the bar to the next shown entry, wrapping, whose name, long name
  // starts with `prefix` in any case: from the current one on when
  // `includeCurrent`, else from the one after it. It stays when none does.
  void FindPrefix(std::string_view prefix, bool includeCurrent);

  // The folder listed now, or last; it ends in a backslash.
  const PString<67>& Path() const { return path_; }
  std::string_view Mask() const { return mask_; }

  // Five centred lines of 31 characters, each followed by LF CR, then 00h.
  static const std::array<char, 166> AboutText;

 private:
  enum class LoopStep : uint8_t { GoOn, Cancel, Pick };

  void List(std::string_view dir);  // the entries of that folder, the first current
  LoopStep RunCommand(const BrowserInput& input);
  LoopStep ClickRow(int32_t row);
  LoopStep OpenCurrent();  // by the entry's kind
  void Redraw(DrawMode mode);
  ListWindow Window();
  std::size_t BottomRow() const;  // the list index of the window's last entry
  std::size_t LastIndex() const { return shown_.size() - 1; }
  const BrowserEntry& Shown(std::size_t index) const { return entries_[shown_[index]]; }
  void Resort();
  void Refilter();  // the bar goes to the first entry
  std::optional<BrowserEntry> CurrentEntry() const;
  // Puts the bar back on the entry it was on, when that is shown, and draws.
  void KeepBarOn(const std::optional<BrowserEntry>& was);
  void MoveTo(std::size_t index);  // scrolls the window as little as it takes
  void ScrollListUp();
  void ScrollListDown();
  void PageListUp();
  void PageListDown();
  void GoToFirst();
  void GoToLast();
  void MoveCurrentUp();
  void MoveCurrentDown();
  void EnterDirectory(std::string_view path);
  void CutToParent();
  PickedEntry PickedCurrent() const;
  // The bar on the entry named, in the window row it had where that can
  // be; nothing changes when no entry has that name.
  void PutBarOn(std::string_view name, std::size_t row);
  std::string_view FolderName() const;  // of the folder listed, empty at a root
  PString<12> CurrentName() const;
  // What a view and the next listing need of this one once it is released.
  void RememberListedFiles();

  void Rescan();
  // Lists the names found, in order, as far as the heap has room.
  // `longNames` gives the host's name of a DOS name, where they are shown.
  void ScanNames(std::string_view pattern, uint8_t attrMask, bool directories,
                 const std::unordered_map<std::string, std::string>& longNames);
  void AddSpecialEntries();
  // Appends, or puts in front of the list, an entry described by the host.
  void AddEntry(BrowserEntry entry, bool inFront = false);
  void ReleaseEntries();
  bool RoomForAnotherName() const;
  PString<67> CurrentDirectoryPath();  // ends in exactly one backslash
  // The folder `path` names as DOS reaches it, ending in a backslash;
  // `otherwise` when it reaches none.
  PString<67> ReachedOr(std::string_view path, const PString<67>& otherwise);

  dos::Runtime& dos_;
  BrowserHost& host_;
  ListOrder order_;
  SortKey key_ = SortKey::Name;
  bool reversed_ = false;
  bool readsDescriptions_ = false;  // the order needs what the host described
  const uint16_t pageRows_;
  PString<255> mask_;
  PString<67> path_;
  uint32_t driveMask_ = 1;      // drive A is always listed
  bool rootHasParent_ = false;  // the last directory scan found ".."
  // parent entry, folders from firstFolder_, files from firstFile_, drives
  // from firstDrive_
  std::vector<BrowserEntry> entries_;
  std::size_t firstFolder_ = 0, firstFile_ = 0, firstDrive_ = 0;
  uint32_t notListed_ = 0;                   // found names the heap or the pack had no room for
  std::vector<dos::HeapBlock> heapCharges_;  // what entries_ costs the DOS heap
  std::string filter_;
  PString<67> filteredPath_;              // the folder the filter was set in
  std::vector<uint32_t> shown_;           // the indexes in entries_ of the entries shown
  std::vector<BrowserEntry> windowRows_;  // what the last drawing was given
  std::size_t top_ = 0;                   // the list index of the window's first entry
  std::size_t current_ = 0;               // the list index of the current entry
  bool keepPlace_ = false;
  bool longNames_ = false;
  std::string hostPath_;     // of the folder listed, where long names are shown
  PString<12> placeOn_;      // for the next listing; empty for its first entry
  std::size_t lastRow_ = 0;  // the window row of the bar when the last listing ended
  std::vector<PString<12>> listedFiles_;
};
