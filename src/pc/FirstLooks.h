#pragma once
#include <sys/stat.h>
#include <span>
#include <string>
#include <vector>

#include "pc/ArchiveSniffer.h"

// The first look at the regular files of a folder: each opened by its name
// there, asked its facts through the open file and read for what a listing
// keeps of it (ArchiveSniffer::FirstBytes), then closed. A look is mostly
// the kernel's work, each file's apart from the others', so a folder of
// thousands of new pieces is looked at on several threads at once.
namespace pc {

struct FirstLook {
  bool Opened = false;  // the file opened and told its facts
  struct stat Facts {};
  ArchiveSniffer::FirstBytes Bytes;  // read where the facts tell a regular file
};

// One look for each of `names` in the folder open at `folderFd`, in their
// order; no thread outlives the call.
std::vector<FirstLook> LookAtFiles(int folderFd, std::span<const std::string* const> names);

}  // namespace pc
