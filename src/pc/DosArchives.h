#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "pc/ArchiveTree.h"
#include "pc/DosMemberCache.h"
#include "pc/LongWork.h"

// The archives DOS has entered lately, with the members unpacked from them.
// An archive's directory is read again only when its file has changed.
namespace pc {

class DosArchives {
 public:
  // Reading an archive is long work (LongWork.h) that hears the host.
  explicit DosArchives(LongWork& work) : work_(work) {}

  // The archive in a host file; nullptr when it cannot be read or the
  // work was asked to stop. May let through what the look throws.
  std::shared_ptr<ArchiveTree> OfHostFile(const std::string& hostPath);
  // The archive that a member of `outer` holds; nullptr when it is none or
  // the work was asked to stop. May let through what the look throws.
  std::shared_ptr<ArchiveTree> Nested(ArchiveTree& outer, std::size_t member);
  // What the listings of each archive read from now on may hold; tests set
  // it small.
  void SetListingBudget(uint64_t bytes) { listingBudget_ = bytes; }

 private:
  static constexpr std::size_t ArchivesKept = 8;

  std::shared_ptr<ArchiveTree> FindRecent(const std::string& identity);
  std::shared_ptr<ArchiveTree> Remember(std::shared_ptr<ArchiveTree> archive);

  DosMemberCache members_;
  LongWork& work_;
  uint64_t listingBudget_ = ArchiveTree::ListingBudget;
  std::list<std::shared_ptr<ArchiveTree>> recent_;  // most recently entered first
};

}  // namespace pc
