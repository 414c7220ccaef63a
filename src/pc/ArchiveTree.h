#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pc/ArchiveReader.h"
#include "pc/DosFolders.h"
#include "pc/DosMemberCache.h"

// An archive as DOS sees it: a tree of folders, each listed as a host folder
// is, with 8.3 names and aliases, that leads to the members. The directory is
// read once, when the archive is entered; a member is unpacked when it is
// opened, into the member cache; a member named as an archive is told one
// by its first bytes alone, and unpacked when it is entered. A hostile
// archive is held to limits: what a member may unpack to, what its listing
// may hold in memory, how deep archives nest, and how far a compressed stream is
// unpacked to find its headers. Both the directory and a member are read
// as long work (LongWork.h).
namespace pc {

class LongWork;

class ArchiveTree {
 public:
  static constexpr uint64_t MemberLimit = 64u << 20;
  // What the listings of one archive may hold, some 300,000 entries of
  // names as long as a piece's usually are.
  static constexpr uint64_t ListingBudget = 128u << 20;
  static constexpr int DepthLimit = 4;
  static constexpr uint64_t StreamLimit = 1u << 30;
  // What is unpacked of a member named as an archive to tell whether it is
  // one: room for the headers at the start of every format read.
  static constexpr std::size_t HeadSize = 64u << 10;
  // A glance at a member (for its metadata record, as a listing takes one
  // of every piece) unpacks only a member no larger than a real piece ever
  // is, and no more in all than the budget, so that a pack of huge members
  // lists at once; opened to be read, a member is unpacked whole.
  static constexpr uint64_t GlanceMemberLimit = 4u << 20;
  static constexpr uint64_t GlanceBudget = 48u << 20;
  // What a header passed over on the way to a glanced member costs the
  // budget, as bytes unpacked: reaching and parsing it takes about as long.
  static constexpr uint64_t SkippedHeaderCharge = 2048;

  // What an entry of one of its listings leads to.
  struct Target {
    enum Kind : uint8_t { Folder, Member, NestedArchive } What = Folder;
    std::size_t Index = 0;  // the folder's number, or the member's header number
  };
  enum class Unpacked { Done, TooLarge, Unreadable };

  // `identity` names the archive in the member cache and changes with its
  // contents; `depth` is 1 for an archive in a host folder; `time` is the
  // archive file's own, for its root folder. Past `listingBudget` a folder
  // lists the entries that sort first and counts the rest as Unlisted. Not
  // `Readable` when the work was asked to stop; may let through what the
  // look of `work` throws.
  ArchiveTree(ArchiveSource source, std::string identity, int depth, uint32_t time,
              DosMemberCache& members, LongWork& work, uint64_t listingBudget = ListingBudget);
  ~ArchiveTree();
  ArchiveTree(const ArchiveTree&) = delete;
  ArchiveTree& operator=(const ArchiveTree&) = delete;

  bool Readable() const { return readable_; }
  const std::string& Identity() const { return identity_; }
  int Depth() const { return depth_; }

  static constexpr std::size_t Root = 0;
  const DosFolder& Folder(std::size_t folder) const { return folders_[folder].Listing; }
  // `entry` is one of Folder(folder)'s entries.
  Target TargetOf(std::size_t folder, const DosDirEntry& entry) const;

  // The bytes of the member with that header number; Unreadable when
  // `escStops` and the work was asked to stop. May let through what the
  // look of the work throws.
  Unpacked Unpack(std::size_t member, std::shared_ptr<const std::string>& bytes,
                  bool escStops = false);
  // The bytes of the member for a glance: TooLarge past the bounds above,
  // Unreadable when the work was asked to stop, which spends the budget so
  // that the rest of the listing unpacks nothing. May let through what the
  // look of the work throws.
  Unpacked Glance(std::size_t member, std::shared_ptr<const std::string>& bytes);

 private:
  struct ArchiveFolder {
    DosFolder Listing;
    std::vector<Target> Targets;  // one per entry of the listing
  };
  struct Builder;

  std::string KeyOf(std::size_t member) const;

  ArchiveSource source_;
  std::string identity_;
  int depth_;
  DosMemberCache& members_;
  LongWork& work_;
  bool readable_ = false;
  std::vector<ArchiveFolder> folders_;
  std::vector<uint64_t> declaredSizes_;  // by header number
  // A reader left where the last member was unpacked: the program opens
  // members in the order they are listed, which is the archive's, so one
  // pass serves a whole listing even where every skip means unpacking.
  std::unique_ptr<ArchiveReader> reader_;
  std::size_t readerNext_ = 0;  // the header number reader_ reads next
  uint64_t glanced_ = 0;        // unpacked for glances so far
};

}  // namespace pc
