/*
 * Splits a path at its separators and applies the names one by one to a list that starts as the
 * current directory or, after a leading separator, empty.
 */
#include "pc/DosPaths.h"

#include "pc/DosCodePage.h"

namespace pc {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

}  // namespace

std::string DosPath::Text() const {
  std::string text{Drive, ':', '\\'};
  for (std::size_t k = 0; k < Parts.size(); ++k) {
    if (k > 0) text += '\\';
    text += Parts[k];
  }
  // A root's own backslash is already there, so "C:\" does not get a second one.
  if (TrailingSeparator && !Parts.empty()) text += '\\';
  return text;
}

DosPath DosPath::Parent() const {
  // The parent of a root is that root again, with Above unchanged.
  DosPath parent{Drive, Parts, false, Above};
  if (!parent.Parts.empty()) parent.Parts.pop_back();
  return parent;
}

char DriveOfPath(std::string_view path, char currentDrive) {
  return HasDrive(path) ? DosUpperCase(path[0]) : currentDrive;
}

DosPath ExpandPath(std::string_view path, char currentDrive,
                   const std::vector<std::string>& currentDir) {
  DosPath result;
  result.Drive = DriveOfPath(path, currentDrive);
  if (HasDrive(path)) path.remove_prefix(2);
  // The drive is off by now, so "D:ART" counts as relative and starts from currentDir.
  if (path.empty() || !IsSeparator(path.front())) result.Parts = currentDir;

  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    const std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      // With ART current, "..\..\SUB" empties Parts, counts 1 in Above and ends with SUB.
      if (!result.Parts.empty()) result.Parts.pop_back();
      else ++result.Above;
    } else if (!part.empty() && part != ".") {
      result.Parts.push_back(DosUpperCase(part));
    }
    start = end + 1;
  }
  result.TrailingSeparator = !path.empty() && IsSeparator(path.back());
  return result;
}

}  // namespace pc
