#include <algorithm>

#include "browser/FileBrowser.h"

namespace {

PString<12> NameOf(const BrowserEntry& entry) { return PString<12>(entry.Name + entry.Ext); }

}  // namespace

// The window keeps the bar's row where the list lets it, so the place looks
// the way it was left; near the end of the list the window stays full.
void FileBrowser::PutBarOn(std::string_view name, std::size_t row) {
  if (name.empty()) return;
  const auto found = std::ranges::find_if(
      entries_, [name](const BrowserEntry& entry) { return NameOf(entry) == name; });
  if (found == entries_.end()) return;
  current_ = static_cast<std::size_t>(found - entries_.begin());
  const std::size_t fullWindowTop = entries_.size() > pageRows_ ? entries_.size() - pageRows_ : 0;
  row = std::min<std::size_t>(row, pageRows_ - 1u);
  top_ = std::min(current_ - std::min(row, current_), fullWindowTop);
}

std::string_view FileBrowser::FolderName() const {
  const std::string_view path = path_.View();
  if (path.size() < 2) return {};
  const std::size_t before = path.rfind('\\', path.size() - 2);
  if (before == std::string_view::npos) return {};
  return path.substr(before + 1, path.size() - before - 2);
}

// Empty between listings, when there is no current entry.
PString<12> FileBrowser::CurrentName() const {
  return entries_.empty() ? PString<12>() : NameOf(entries_[current_]);
}

void FileBrowser::RememberListedFiles() {
  lastRow_ = current_ - top_;
  listedFiles_.clear();
  for (const BrowserEntry& entry : entries_)
    if ((entry.Attr & (dos::Directory | uint16_t{AttrDrive | AttrParent})) == 0)
      listedFiles_.push_back(NameOf(entry));
}
