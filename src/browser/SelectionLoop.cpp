/*
 * Runs the selection loop: each command from the derived type moves a window over the linked entry
 * list, changes the directory, or ends the run with or without a pick. Browse fetches the commands
 * and RunCommand dispatches them, its result telling whether the loop ends. TopEntry, BottomEntry
 * and CurrentEntry mark the window and its current row, while CurrentIndex is the 1-based place of
 * the current entry in the whole list, so a move has to change pointers and index together. The
 * moves follow these pointers without a null test and so rely on a list with at least one entry.
 */
#include <algorithm>
#include <string>

#include "browser/FileBrowser.h"
#include "platform/Dos.h"

using enum BrowserCommand;
using enum DrawMode;

bool FileBrowser::Browse(std::string_view dir) {
  Path = dir;
  Path = dos::FExpand(Path);
  // EnterDirectory gets its paths by appending names straight to Path, so the closing backslash
  // must be there, but not twice.
  if (Path.empty() || Path.back() != '\\') Path += '\\';
  // The one character allowed over MaxFolderPath is the closing backslash.
  if (Path.size() > dos::MaxFolderPath + 1) Path = ReachedOr(Path, Path);
  Rescan();
  Redraw(DrawAll);

  bool done = false;
  while (!done) {
    BrowserCommand cmd = CmdNone;
    int32_t arg = 0;
    GetCommand(cmd, arg);
    done = RunCommand(cmd, arg);
  }
  // Only the entries go here; the picked list stays for the caller to empty with NextPicked.
  FreeEntries();
  return PickedList != nullptr;
}

// An empty mask is stored as it is; the constructor's change to *.* does not happen here.
void FileBrowser::SetMask(std::string_view mask) {
  Mask = mask;
  FreeEntries();
  Rescan();
  Redraw(DrawAll);
}

void FileBrowser::Redraw(DrawMode mode) {
  // NextVisible continues from VisibleCursor, so after a walk broken off half way the next drawing
  // would otherwise begin in the middle of the window.
  VisibleCursor = TopEntry;
  DrawList(mode);
}

bool FileBrowser::RunCommand(BrowserCommand cmd, int32_t arg) {
  switch (cmd) {
    case CmdPick: PickCurrent(); return true;
    // Emptying the picked list is what makes Browse return false.
    case CmdCancel: FreePicked(); return true;
    case CmdClickRow: return ClickRow(arg);
    case CmdScrollUp: ScrollListUp(); return false;
    case CmdScrollDown: ScrollListDown(); return false;
    case CmdPageUp: PageListUp(); return false;
    case CmdPageDown: PageListDown(); return false;
    case CmdFirst: GoToFirst(); return false;
    case CmdLast: GoToLast(); return false;
    case CmdUp: MoveCurrentUp(); return false;
    case CmdDown: MoveCurrentDown(); return false;
    case CmdOpen: return OpenCurrent();
    // The length passed is all 166 characters, the closing 00h included.
    case CmdAbout: ShowAbout(std::string_view(AboutText.data(), AboutText.size())); return false;
    default: return false;
  }
}

// Rows outside the window are taken as its nearest row, so the current entry
// never leaves the window.
bool FileBrowser::ClickRow(int32_t row) {
  // With 20 rows, row 0 counts as 1 and row 25 as 20. The clamp needs PageRows to be at least 1,
  // or its bounds would be reversed.
  const int32_t wanted = std::clamp<int32_t>(row, 1, PageRows);
  int32_t currentRow = 1;
  // No row number is stored, so it is counted from the top; this ends only because CurrentEntry
  // lies in the window.
  for (DirEntry* entry = TopEntry; entry != CurrentEntry; entry = entry->Next) ++currentRow;
  DirEntry* target = TopEntry;
  int32_t targetRow = 1;
  // A short list ends the walk early: a click on row 9 with 4 entries gives targetRow 4.
  while (targetRow < wanted && target != BottomEntry) {
    target = target->Next;
    ++targetRow;
  }
  // A click on another row only makes it current; a click on the current row opens it.
  if (target == CurrentEntry) return OpenCurrent();
  CurrentEntry = target;
  // From row 2 at index 7, a click on row 5 gives 7 + 5 - 2 = 10.
  CurrentIndex = static_cast<uint16_t>(CurrentIndex + targetRow - currentRow);
  Redraw(DrawAll);
  return false;
}

void FileBrowser::ScrollListUp() {
  // At the start of the list nothing moves, yet DrawList is still called, with DrawNone.
  if (TopEntry->Prev == nullptr) return Redraw(DrawNone);
  TopEntry = TopEntry->Prev;
  BottomEntry = BottomEntry->Prev;
  CurrentEntry = CurrentEntry->Prev;
  --CurrentIndex;
  Redraw(DrawScrollUp);
}

void FileBrowser::ScrollListDown() {
  // Testing the bottom is enough: the other two pointers lie at or before it, so they have a next
  // entry too.
  if (BottomEntry->Next == nullptr) return Redraw(DrawNone);
  TopEntry = TopEntry->Next;
  BottomEntry = BottomEntry->Next;
  CurrentEntry = CurrentEntry->Next;
  ++CurrentIndex;
  Redraw(DrawScrollDown);
}

void FileBrowser::PageListUp() {
  // With no earlier rows to bring in, paging up moves the current entry to the first row instead.
  if (TopEntry->Prev == nullptr) {
    if (CurrentEntry == TopEntry) return Redraw(DrawNone);
    CurrentEntry = TopEntry;
    CurrentIndex = 1;
    return Redraw(DrawAll);
  }
  uint16_t steps = 0;
  for (; steps < PageRows && TopEntry->Prev != nullptr; ++steps) {
    TopEntry = TopEntry->Prev;
    BottomEntry = BottomEntry->Prev;
    CurrentEntry = CurrentEntry->Prev;
  }
  // A page can be cut short: with 20 rows and 6 entries above the window, all three pointers and
  // the index go back by 6.
  CurrentIndex = static_cast<uint16_t>(CurrentIndex - steps);
  Redraw(DrawPageUp);
}

void FileBrowser::PageListDown() {
  if (BottomEntry->Next == nullptr) {
    if (CurrentEntry == BottomEntry) return Redraw(DrawNone);
    CurrentEntry = BottomEntry;
    CurrentIndex = EntryCount;
    return Redraw(DrawAll);
  }
  uint16_t steps = 0;
  // Stopping at the last entry keeps the window full, since top and bottom move by the same number
  // of steps.
  for (; steps < PageRows && BottomEntry->Next != nullptr; ++steps) {
    BottomEntry = BottomEntry->Next;
    TopEntry = TopEntry->Next;
    CurrentEntry = CurrentEntry->Next;
  }
  CurrentIndex = static_cast<uint16_t>(CurrentIndex + steps);
  Redraw(DrawPageDown);
}

void FileBrowser::GoToFirst() {
  CurrentIndex = 1;
  TopEntry = CurrentEntry = BottomEntry = Head;
  // The loop tests no Next itself, so EntryCount is what keeps it inside a short list: 3 entries
  // in 20 rows take 2 steps.
  for (uint16_t row = 1; row < std::min(PageRows, EntryCount); ++row)
    BottomEntry = BottomEntry->Next;
  Redraw(DrawAll);
}

void FileBrowser::GoToLast() {
  CurrentIndex = EntryCount;
  // No tail pointer is kept, so the end is found by walking on from the current entry; the window
  // is then filled backwards from there.
  BottomEntry = CurrentEntry;
  while (BottomEntry->Next != nullptr) BottomEntry = BottomEntry->Next;
  TopEntry = CurrentEntry = BottomEntry;
  for (uint16_t row = 1; row < PageRows && TopEntry->Prev != nullptr; ++row)
    TopEntry = TopEntry->Prev;
  Redraw(DrawAll);
}

void FileBrowser::MoveCurrentUp() {
  if (CurrentEntry != TopEntry) {
    CurrentEntry = CurrentEntry->Prev;
    --CurrentIndex;
  } else if (TopEntry->Prev != nullptr) {
    // The current entry is on the first row already, so the window slides by one and the current
    // entry follows the new top.
    TopEntry = TopEntry->Prev;
    BottomEntry = BottomEntry->Prev;
    CurrentEntry = TopEntry;
    --CurrentIndex;
  }
  Redraw(DrawAll);
}

void FileBrowser::MoveCurrentDown() {
  if (CurrentEntry != BottomEntry) {
    CurrentEntry = CurrentEntry->Next;
    ++CurrentIndex;
  } else if (BottomEntry->Next != nullptr) {
    TopEntry = TopEntry->Next;
    BottomEntry = BottomEntry->Next;
    CurrentEntry = BottomEntry;
    ++CurrentIndex;
  }
  Redraw(DrawAll);
}

bool FileBrowser::OpenCurrent() {
  const DirEntry& entry = *CurrentEntry;
  // Tested before the directory bit, so that an entry with both bits goes up instead of having its
  // name appended to Path.
  if (entry.Attr & AttrParent) {
    CutToParent();
    Rescan();
    Redraw(DrawAll);
    return false;
  }
  if (entry.Attr & dos::Directory) {
    EnterDirectory(Path + entry.Name + entry.Ext + "\\");
    return false;
  }
  if (entry.Attr & AttrDrive) {
    // The drive letter is taken from index 4 of the entry's name, so the names given to drive
    // entries must keep it there.
    EnterDirectory(std::string{entry.Name[4], ':', '\\'});
    return false;
  }
  PickCurrent();
  return true;
}

// A directory whose full path would be too long is reached through a drive of
// its own; where even that fails, it is treated like one that cannot be
// searched: the current directory is listed instead of a cut path, which
// could name some other place.
void FileBrowser::EnterDirectory(std::string_view path) {
  if (path.size() > dos::MaxFolderPath + 1) Path = ReachedOr(path, CurrentDirectoryPath());
  else Path = path;
  Rescan();
  Redraw(DrawAll);
}
