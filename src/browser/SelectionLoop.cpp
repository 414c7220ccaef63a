/*
 * Lists a folder and carries out the person's commands on it until an entry is picked or the list
 * is left. Browse takes one input at a time from the host, and RunCommand hands it to a move or an
 * open, whose LoopStep says whether the loop goes on. The moves work on top_ and current_, indexes
 * into shown_, and keep current_ between top_ and BottomRow(). A change of folder sets path_, then
 * calls Rescan, then Redraw.
 */
#include <algorithm>
#include <string>

#include "browser/FileBrowser.h"

using enum BrowserCommand;
using enum DrawMode;

std::optional<PickedEntry> FileBrowser::Browse(std::string_view dir) {
  List(dir);
  if (!placeOn_.empty()) PutBarOn(placeOn_, lastRow_);
  placeOn_ = std::string_view();
  Redraw(DrawAll);

  std::optional<PickedEntry> picked;
  LoopStep step = LoopStep::GoOn;
  while (step == LoopStep::GoOn) step = RunCommand(host_.NextCommand());
  // Taken while the entries are still held, as ReleaseEntries follows; a cancel leaves picked
  // empty.
  if (step == LoopStep::Pick) picked = PickedCurrent();
  RememberListedFiles();
  ReleaseEntries();
  return picked;
}

void FileBrowser::List(std::string_view dir) {
  path_ = dir;
  path_ = dos_.FExpand(path_);
  if (path_.empty() || path_.back() != '\\') path_ += '\\';
  // The 1 is for the closing backslash, which the line above has made sure of.
  if (path_.size() > dos::MaxFolderPath + 1) path_ = ReachedOr(path_, path_);
  Rescan();
}

void FileBrowser::Survey(std::string_view dir) {
  List(dir);
  RememberListedFiles();
  ReleaseEntries();
}

void FileBrowser::SetMask(std::string_view mask) {
  mask_ = mask;
  // Name and row are noted before Rescan renews the list they are read from.
  const PString<12> left = CurrentName();
  const std::size_t row = current_ - top_;
  Rescan();
  if (keepPlace_) PutBarOn(left, row);
  Redraw(DrawAll);
}

std::size_t FileBrowser::BottomRow() const {
  // With 25 entries, top_ 10 and 20 rows this is min(30, 25) - 1 = 24. An empty shown_ would wrap
  // round to a huge index, so the list must hold an entry.
  return std::min<std::size_t>(top_ + pageRows_, shown_.size()) - 1;
}

ListWindow FileBrowser::Window() {
  windowRows_.clear();
  for (std::size_t k = top_; k <= BottomRow(); ++k) windowRows_.push_back(Shown(k));
  return {windowRows_,
          current_ - top_,
          static_cast<uint32_t>(current_ + 1),
          static_cast<uint32_t>(shown_.size()),
          key_,
          reversed_,
          filter_,
          notListed_,
          hostPath_};
}

void FileBrowser::Redraw(DrawMode mode) { host_.DrawList(Window(), mode); }

FileBrowser::LoopStep FileBrowser::RunCommand(const BrowserInput& input) {
  switch (input.Command) {
    case CmdPick: return LoopStep::Pick;
    case CmdCancel: return LoopStep::Cancel;
    case CmdClickRow: return ClickRow(input.Row);
    case CmdScrollUp: ScrollListUp(); break;
    case CmdScrollDown: ScrollListDown(); break;
    case CmdPageUp: PageListUp(); break;
    case CmdPageDown: PageListDown(); break;
    case CmdFirst: GoToFirst(); break;
    case CmdLast: GoToLast(); break;
    case CmdUp: MoveCurrentUp(); break;
    case CmdDown: MoveCurrentDown(); break;
    case CmdOpen: return OpenCurrent();
    case CmdAbout: host_.ShowAbout(std::string_view(AboutText.data(), AboutText.size())); break;
    default: break;
  }
  return LoopStep::GoOn;
}

// Rows outside the window are taken as its nearest row, so the current entry
// never leaves the window.
FileBrowser::LoopStep FileBrowser::ClickRow(int32_t row) {
  // Rows count from 1. Clamping while still signed keeps a negative row from becoming a huge
  // index; with top_ 10, row 3 gives entry 12.
  const auto wanted = static_cast<std::size_t>(std::clamp<int32_t>(row, 1, pageRows_));
  const std::size_t target = std::min(top_ + wanted - 1, BottomRow());
  if (target == current_) return OpenCurrent();
  current_ = target;
  Redraw(DrawAll);
  return LoopStep::GoOn;
}

void FileBrowser::ScrollListUp() {
  if (top_ == 0) return Redraw(DrawNone);
  --top_;
  --current_;
  Redraw(DrawScrollUp);
}

void FileBrowser::ScrollListDown() {
  if (BottomRow() == LastIndex()) return Redraw(DrawNone);
  ++top_;
  ++current_;
  Redraw(DrawScrollDown);
}

void FileBrowser::PageListUp() {
  if (top_ == 0) {
    if (current_ == top_) return Redraw(DrawNone);
    current_ = 0;
    return Redraw(DrawAll);
  }
  const std::size_t steps = std::min<std::size_t>(pageRows_, top_);
  top_ -= steps;
  current_ -= steps;
  Redraw(DrawPageUp);
}

void FileBrowser::PageListDown() {
  if (BottomRow() == LastIndex()) {
    if (current_ == BottomRow()) return Redraw(DrawNone);
    current_ = BottomRow();
    return Redraw(DrawAll);
  }
  // Stops short at the end: with top_ 20, 20 rows and last index 49, BottomRow() is 39, so 10
  // steps give top_ 30 and a full last page.
  const std::size_t steps = std::min<std::size_t>(pageRows_, LastIndex() - BottomRow());
  top_ += steps;
  current_ += steps;
  Redraw(DrawPageDown);
}

void FileBrowser::GoToFirst() {
  top_ = current_ = 0;
  Redraw(DrawAll);
}

void FileBrowser::GoToLast() {
  current_ = LastIndex();
  // Last index 49 with 20 rows gives 49 - 19 = 30; last index 4 gives 4 - 4 = 0, so a short list
  // does not wrap below zero.
  top_ = current_ - std::min<std::size_t>(current_, pageRows_ - 1u);
  Redraw(DrawAll);
}

void FileBrowser::MoveCurrentUp() {
  if (current_ != top_) {
    --current_;
  } else if (top_ > 0) {
    --top_;
    current_ = top_;
  }
  Redraw(DrawAll);
}

void FileBrowser::MoveCurrentDown() {
  if (current_ != BottomRow()) {
    ++current_;
  } else if (BottomRow() != LastIndex()) {
    ++top_;
    current_ = BottomRow();
  }
  Redraw(DrawAll);
}

FileBrowser::LoopStep FileBrowser::OpenCurrent() {
  const BrowserEntry& entry = Shown(current_);
  if (entry.Attr & AttrParent) {
    // Taken before CutToParent changes the path: this is the name the bar is put on in the parent.
    const PString<12> left = FolderName();
    const std::size_t row = current_ - top_;
    CutToParent();
    Rescan();
    if (keepPlace_) PutBarOn(left, row);
    Redraw(DrawAll);
    return LoopStep::GoOn;
  }
  if (entry.Attr & dos::Directory) {
    // The path is joined into a string of its own first, since entry refers into the list that
    // Rescan renews.
    EnterDirectory(path_ + entry.Name + entry.Ext + "\\");
    return LoopStep::GoOn;
  }
  if (entry.Attr & AttrDrive) {
    // The drive's letter is the fifth character of its entry's name.
    EnterDirectory(std::string{entry.Name[4], ':', '\\'});
    return LoopStep::GoOn;
  }
  return LoopStep::Pick;
}

// A directory whose full path would be too long is reached through a drive of
// its own; where even that fails, it is treated like one that cannot be
// searched: the current directory is listed instead of a cut path, which
// could name some other place.
void FileBrowser::EnterDirectory(std::string_view path) {
  if (path.size() > dos::MaxFolderPath + 1) path_ = ReachedOr(path, CurrentDirectoryPath());
  else path_ = path;
  Rescan();
  Redraw(DrawAll);
}
