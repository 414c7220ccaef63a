/*
 * Searches directories and works out paths, mostly by handing the request to the DOS kernel and
 * converting its answer to the program's own types; FSplit alone works purely on the text.
 * FindFirst has the kernel fill in the record's handle, which FindNext passes back, so one
 * SearchRec must be kept through a whole search. Both overwrite the same error code.
 */
#include <string>

#include "pc/Dos.h"
#include "pc/Machine.h"
#include "platform/Dos.h"

// Directory search, the current directory and path names.
namespace dos {
namespace {

static_assert(MaxFolderPath == pc::Dos::MaxFolderPath);

void Take(const pc::Dos::Found& from, SearchRec& to) {
  to.Attr = from.Attr;
  to.Time = static_cast<int32_t>(from.Time);
  to.Size = static_cast<int32_t>(from.Size);
  to.Name = from.Name;
}

}  // namespace

void Runtime::FindFirst(std::string_view pattern, uint8_t attrMask, SearchRec& found) {
  pc::Dos::Found entry;
  lastSearchError_ = Kernel().FindFirst(pattern, attrMask, entry, found.Handle);
  // After a failure the attribute, time, size and name keep their old values, so check DosError
  // before using them.
  if (lastSearchError_ == 0) Take(entry, found);
}

void Runtime::FindNext(SearchRec& found) {
  pc::Dos::Found entry;
  lastSearchError_ = Kernel().FindNext(found.Handle, entry);
  if (lastSearchError_ == 0) Take(entry, found);
}

DirStr Runtime::GetDir(uint8_t drive) {
  pc::Dos& kernel = Kernel();
  const char letter = drive == 0 ? kernel.CurrentDrive() : static_cast<char>('A' + drive - 1);
  std::string path;
  // A drive that does not answer still has a root to name.
  if (kernel.CurrentDirectory(letter, path) != 0) path = std::string{letter, ':', '\\'};
  return DirStr(path);
}

PathStr Runtime::FExpand(std::string_view path) { return PathStr(Kernel().Expand(path).Text()); }

DirStr Runtime::ReachFolder(std::string_view path) {
  std::string reached;
  // A path over 64 characters gives an empty result, as a kernel error does.
  if (Kernel().ReachFolder(path, reached) != 0 || reached.size() > MaxFolderPath) return {};
  return DirStr(reached);
}

void Runtime::FSplit(std::string_view path, DirStr& dir, NameStr& name, ExtStr& ext) {
  // "C:\ART\PIC.ANS" gives folderEnd 7 and dot 3: "C:\ART\", "PIC" and ".ANS".
  const std::size_t folderEnd = path.find_last_of("\\/:") + 1;  // 0 when there is none
  const std::string_view file = path.substr(folderEnd);
  const std::size_t dot = file.rfind('.');
  dir = path.substr(0, folderEnd);
  name = file.substr(0, dot);
  ext = dot == std::string_view::npos ? std::string_view{} : file.substr(dot);
}

}  // namespace dos
