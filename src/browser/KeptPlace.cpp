#include <algorithm>

#include "browser/FileBrowser.h"

namespace {

PString<12> NameOf(const BrowserEntry& entry) { return PString<12>(entry.Name + entry.Ext); }

}  // namespace

// The window keeps the bar's row where the list lets it, so the place looks
// the way it was left; near the end of the list the window stays full.
void FileBrowser::PutBarOn(std::string_view name, std::size_t row) {
  if (name.empty()) return;
  std::size_t found = 0;
  while (found < shown_.size() && NameOf(Shown(found)) != name) ++found;
  if (found == shown_.size()) return;
  current_ = found;
  const std::size_t fullWindowTop = shown_.size() > pageRows_ ? shown_.size() - pageRows_ : 0;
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
  return shown_.empty() ? PString<12>() : NameOf(Shown(current_));
}

void FileBrowser::RememberListedFiles() {
  lastRow_ = current_ - top_;
  listedFiles_.clear();
  for (std::size_t k = 0; k < shown_.size(); ++k) {
    const BrowserEntry& entry = Shown(k);
    if ((entry.Attr & (dos::Directory | uint16_t{AttrDrive | AttrParent})) == 0)
      listedFiles_.push_back(NameOf(entry));
  }
}
