#include <algorithm>

#include "browser/EntryText.h"
#include "browser/FileBrowser.h"

void FileBrowser::CycleOrder() {
  key_ = NextSortKey(key_);
  Resort();
}

void FileBrowser::ReverseOrder() {
  reversed_ = !reversed_;
  Resort();
}

// The folders and the files are each ordered apart; the parent entry stays
// in front and the drives at the end.
void FileBrowser::Resort() {
  order_ = OrderBy(key_, reversed_);
  readsDescriptions_ = key_ != SortKey::Name && key_ != SortKey::Size;
  const auto at = [this](std::size_t k) {
    return entries_.begin() + static_cast<std::ptrdiff_t>(k);
  };
  const std::optional<BrowserEntry> was = CurrentEntry();
  std::stable_sort(at(firstFolder_), at(firstFile_), order_);
  std::stable_sort(at(firstFile_), at(firstDrive_), order_);
  Refilter();
  KeepBarOn(was);
}

void FileBrowser::SetFilter(std::string_view text) {
  const std::optional<BrowserEntry> was = CurrentEntry();
  filter_ = text;
  filteredPath_ = path_;
  Refilter();
  KeepBarOn(was);
}

std::optional<BrowserEntry> FileBrowser::CurrentEntry() const {
  if (shown_.empty()) return std::nullopt;
  return Shown(current_);
}

// A folder's names are unique, so the name and kind find the entry again.
void FileBrowser::KeepBarOn(const std::optional<BrowserEntry>& was) {
  if (was) {
    for (std::size_t k = 0; k < shown_.size(); ++k) {
      const BrowserEntry& entry = Shown(k);
      if (entry.Attr == was->Attr && entry.Name == was->Name.View() && entry.Ext == was->Ext.View())
        return MoveTo(k);
    }
  }
  Redraw(DrawMode::DrawAll);
}

// The made-up entries are no names of the folder and always stay, so the
// list is never empty and the way out is always on it.
void FileBrowser::Refilter() {
  shown_.clear();
  for (std::size_t k = 0; k < entries_.size(); ++k) {
    const BrowserEntry& entry = entries_[k];
    if (filter_.empty() || (entry.Attr & (AttrDrive | AttrParent)) != 0 ||
        entry_text::MatchesFilter(entry, filter_))
      shown_.push_back(static_cast<uint32_t>(k));
  }
  top_ = current_ = 0;
}

void FileBrowser::FindPrefix(std::string_view prefix, bool includeCurrent) {
  const std::size_t count = shown_.size();
  if (count == 0) return;  // nothing is listed outside Browse
  for (std::size_t step = includeCurrent ? 0 : 1; step <= count; ++step) {
    const std::size_t k = (current_ + step) % count;
    if (entry_text::NameOrTitleStartsWith(Shown(k), prefix)) return MoveTo(k);
  }
}

void FileBrowser::MoveTo(std::size_t index) {
  current_ = index;
  if (current_ < top_) top_ = current_;
  else if (current_ >= top_ + pageRows_) top_ = current_ + 1 - pageRows_;
  Redraw(DrawMode::DrawAll);
}
