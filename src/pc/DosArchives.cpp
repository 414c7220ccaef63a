/*
 * Turns a host file, or a member of an archive already entered, into an ArchiveTree. Both ways
 * build an identity string, try FindRecent with it, and only on a miss read the bytes and pass a
 * new tree to Remember. The trees share one member cache and one LongWork.
 */
#include "pc/DosArchives.h"

#include <sys/stat.h>

namespace pc {

std::shared_ptr<ArchiveTree> DosArchives::OfHostFile(const std::string& hostPath) {
  struct stat st {};
  if (stat(hostPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  // The identity changes with the file, so a changed archive is read anew
  // and none of its old members are taken for the new ones.
  const std::string identity = hostPath + "\n" + std::to_string(st.st_dev) + ":" +
                               std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" +
                               std::to_string(st.st_mtim.tv_sec) + "." +
                               std::to_string(st.st_mtim.tv_nsec);
  if (auto known = FindRecent(identity)) return known;
  ArchiveSource source = ArchiveSource::OfHostFile(hostPath);
  if (!source) return nullptr;
  return Remember(std::make_shared<ArchiveTree>(std::move(source), identity, 1,
                                                PackDosTime(st.st_mtim.tv_sec), members_, work_,
                                                listingBudget_));
}

std::shared_ptr<ArchiveTree> DosArchives::Nested(ArchiveTree& outer, std::size_t member) {
  if (outer.Depth() >= ArchiveTree::DepthLimit) return nullptr;
  // Built on the outer identity, so a changed host file gives its nested archives new identities
  // too: member 3 adds "#3/".
  const std::string identity = outer.Identity() + "#" + std::to_string(member) + "/";
  if (auto known = FindRecent(identity)) return known;
  std::shared_ptr<const std::string> bytes;
  if (outer.Unpack(member, bytes, true) != ArchiveTree::Unpacked::Done) return nullptr;
  return Remember(std::make_shared<ArchiveTree>(
      ArchiveSource::OfBytes(std::move(bytes)), identity, outer.Depth() + 1,
      outer.Folder(ArchiveTree::Root).Time, members_, work_, listingBudget_));
}

std::shared_ptr<ArchiveTree> DosArchives::FindRecent(const std::string& identity) {
  for (auto it = recent_.begin(); it != recent_.end(); ++it) {
    if ((*it)->Identity() != identity) continue;
    // Splicing relinks the node without copying, keeping the list in order of use for Remember.
    recent_.splice(recent_.begin(), recent_, it);
    return recent_.front();
  }
  return nullptr;
}

std::shared_ptr<ArchiveTree> DosArchives::Remember(std::shared_ptr<ArchiveTree> archive) {
  // An unreadable archive is not kept, so the next request tries it afresh.
  if (!archive->Readable()) return nullptr;
  // With 8 kept, the least recently used goes; a caller still holding its shared_ptr keeps that
  // tree alive.
  if (recent_.size() >= ArchivesKept) recent_.pop_back();
  recent_.push_front(archive);
  return archive;
}

}  // namespace pc
