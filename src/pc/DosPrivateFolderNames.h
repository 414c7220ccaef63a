#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

// How a private folder is named and told apart, for the run that makes one
// and for the run that looks for those left behind.
namespace pc {

// mkdtemp's six characters follow.
constexpr std::string_view PrivateFolderPrefix = "tessera-";

inline bool IsPrivateFolderName(std::string_view name) {
  return name.size() == PrivateFolderPrefix.size() + 6 && name.starts_with(PrivateFolderPrefix);
}

// The file its owner keeps locked while it runs.
inline std::string LockPathIn(const std::string& folder) { return folder + "/lock"; }

// A folder (not a link to one) of this user: a folder of that name made by
// someone else is no place for the file, nor for removing.
inline bool IsOwnPrivateFolder(const std::string& folder) {
  struct stat st {};
  return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
}

}  // namespace pc
