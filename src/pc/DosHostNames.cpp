#include <algorithm>

#include "pc/Dos.h"
#include "pc/DosCodePage.h"

// What a folder's DOS names stand for on the host, for a person reading the
// list rather than for a program.
namespace pc {

std::unordered_map<std::string, std::string> Dos::HostNamesIn(std::string_view folder) {
  std::unordered_map<std::string, std::string> names;
  const FolderLookup found = LookUpFolder(Expand(folder));
  if (found.Error != 0) return names;
  const DosFolder* listing = ListingOf(found, false);
  if (listing == nullptr) return names;
  names.reserve(listing->Entries.size());
  for (const DosDirEntry& entry : listing->Entries) {
    std::string shown = HostNameToCp437(entry.HostName);
    std::ranges::replace(shown, '\0', '?');
    names.emplace(entry.DosName, std::move(shown));
  }
  return names;
}

uint64_t Dos::UnlistedIn(std::string_view folder) {
  const FolderLookup found = LookUpFolder(Expand(folder));
  if (found.Error != 0) return 0;
  const DosFolder* listing = ListingOf(found, false);
  return listing == nullptr ? 0 : listing->Unlisted;
}

std::string Dos::HostFolderOf(std::string_view folder) {
  const DosPath path = Expand(folder);
  const FolderLookup found = LookUpFolder(path);
  if (found.Error != 0) return {};
  if (!found.Archive) return found.HostPath;
  DosPath unslashed = path;
  unslashed.TrailingSeparator = false;
  return HostNameFor(unslashed.Text());
}

}  // namespace pc
