#pragma once
#include <string>
#include <string_view>
#include <vector>

// DOS path names: a drive letter, then names separated by backslashes (a
// slash counts as one), relative to the drive's current directory unless a
// backslash starts them.
namespace pc {

struct DosPath {
  char Drive = 'C';                // upper case as given; only letters can name a drive
  std::vector<std::string> Parts;  // the names below the root, upper case
  bool TrailingSeparator = false;  // the path ended in a separator after a name
  // How many ".." climbed above the root before Parts: nothing on a drive of
  // its own, the host folders above a substituted drive's root.
  int Above = 0;

  // "C:\ART\SUB", a root "C:\"; a final backslash when TrailingSeparator.
  std::string Text() const;
  // Everything but the last part: the folder a name is looked up in.
  DosPath Parent() const;
};

// The drive a path names: the character before its colon, else the current one.
char DriveOfPath(std::string_view path, char currentDrive);

// The full form of `path`: drive and current directory supplied, "." and
// ".." resolved (never above the root: those are counted in Above), empty
// names dropped, upper case.
// `currentDir` is the current directory of the path's drive.
DosPath ExpandPath(std::string_view path, char currentDrive,
                   const std::vector<std::string>& currentDir);

}  // namespace pc
