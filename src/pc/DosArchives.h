#pragma once
#include <cstddef>
#include <list>
#include <memory>
#include <string>

#include "pc/ArchiveTree.h"
#include "pc/DosMemberCache.h"

// The archives DOS has entered lately, with the members unpacked from them.
// An archive's directory is read again only when its file has changed.
namespace pc {

class DosArchives {
 public:
  // The archive in a host file; nullptr when it cannot be read.
  std::shared_ptr<ArchiveTree> OfHostFile(const std::string& hostPath);
  // The archive that a member of `outer` holds; nullptr when it is none.
  std::shared_ptr<ArchiveTree> Nested(ArchiveTree& outer, std::size_t member);

 private:
  static constexpr std::size_t ArchivesKept = 8;

  std::shared_ptr<ArchiveTree> FindRecent(const std::string& identity);
  std::shared_ptr<ArchiveTree> Remember(std::shared_ptr<ArchiveTree> archive);

  DosMemberCache members_;
  std::list<std::shared_ptr<ArchiveTree>> recent_;  // most recently entered first
};

}  // namespace pc
