#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "pc/DosFolders.h"
#include "support/ScratchFolder.h"

namespace {

// Stamps the folder an hour back, as a folder of art that nobody touches.
void SettleStamps(const std::string& folder) {
  timespec times[2] = {};
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= 3600;
  times[1] = times[0];
  ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
}
void SettleStamps(const ScratchFolder& folder) { SettleStamps(folder.Path()); }

const pc::DosDirEntry& Only(const pc::DosFolder* listing) {
  EXPECT_NE(listing, nullptr);
  EXPECT_EQ(listing->Entries.size(), 1u);
  return listing->Entries.front();
}

// Writing into a file or changing its mode leaves the folder's stamps as
// they are; a search must still see the new size and attributes.
TEST(DosFolderCache, ASearchOfAnUnchangedFolderSeesNewSizesAndModes) {
  ScratchFolder folder;
  folder.Write("piece.ans", "12345");
  SettleStamps(folder);
  pc::DosFolderCache cache;
  EXPECT_EQ(Only(cache.Get(folder.Path(), true)).Size, 5u);

  std::ofstream(folder / "piece.ans", std::ios::app) << "6789";
  chmod((folder / "piece.ans").c_str(), 0444);
  const pc::DosDirEntry& again = Only(cache.Get(folder.Path(), true));
  EXPECT_EQ(again.DosName, "PIECE.ANS");
  EXPECT_EQ(again.Size, 9u);
  EXPECT_EQ(again.Attr, pc::DosArchive | pc::DosReadOnly);
  // Without a search the listing stands while the stamps do.
  std::ofstream(folder / "piece.ans", std::ios::app) << "0";
  EXPECT_EQ(Only(cache.Get(folder.Path())).Size, 9u);
}

// Adding a name changes the folder's stamps, however long they stood.
TEST(DosFolderCache, ASearchOfAFolderLongUnchangedSeesANewName) {
  ScratchFolder folder;
  folder.Write("old.ans");
  SettleStamps(folder);
  pc::DosFolderCache cache;
  EXPECT_EQ(Only(cache.Get(folder.Path(), true)).DosName, "OLD.ANS");
  folder.Write("new.ans");
  const pc::DosFolder* listing = cache.Get(folder.Path(), true);
  ASSERT_NE(listing, nullptr);
  ASSERT_EQ(listing->Entries.size(), 2u);
  EXPECT_EQ(listing->Entries.front().DosName, "NEW.ANS");
}

// A folder that DOS walks into from its parent is not read again while the
// kernel notes no change in it; whatever changes, a search still sees it.
TEST(DosFolderCache, ASearchOfAFolderFoundInItsParentSeesEveryChange) {
  struct Case {
    const char* What;
    std::function<void(const ScratchFolder&)> Prepare;  // before the first search
    std::function<void(const ScratchFolder&)> Change;
    std::function<void(const ScratchFolder&, const pc::DosFolder&)> Check;
  };
  const auto entry = [](const pc::DosFolder& art, const char* name) {
    const pc::DosDirEntry* found = art.Find(pc::PadName(name));
    EXPECT_NE(found, nullptr) << name;
    return found != nullptr ? *found : pc::DosDirEntry{};
  };
  const auto none = [](const ScratchFolder&) {};
  const Case cases[] = {
      {"a write", none,
       [](const ScratchFolder& s) { std::ofstream(s / "art/piece.ans", std::ios::app) << "6789"; },
       [&](const ScratchFolder&, const pc::DosFolder& art) {
         EXPECT_EQ(entry(art, "PIECE.ANS").Size, 9u);
       }},
      {"a mode", none, [](const ScratchFolder& s) { chmod((s / "art/piece.ans").c_str(), 0444); },
       [&](const ScratchFolder&, const pc::DosFolder& art) {
         EXPECT_EQ(entry(art, "PIECE.ANS").Attr, pc::DosArchive | pc::DosReadOnly);
       }},
      {"a new name", none, [](const ScratchFolder& s) { s.Write("art/new.ans"); },
       [&](const ScratchFolder&, const pc::DosFolder& art) {
         EXPECT_EQ(entry(art, "NEW.ANS").Size, 0u);
       }},
      // Written through its name in another folder, which alone notes it.
      {"a write through another name",
       [](const ScratchFolder& s) {
         ASSERT_EQ(link((s / "art/piece.ans").c_str(), (s / "linked.ans").c_str()), 0);
       },
       [](const ScratchFolder& s) { std::ofstream(s / "linked.ans", std::ios::app) << "6789"; },
       [&](const ScratchFolder&, const pc::DosFolder& art) {
         EXPECT_EQ(entry(art, "PIECE.ANS").Size, 9u);
       }},
      {"a write to the target of a link",
       [](const ScratchFolder& s) {
         s.Write("target.ans", "12345");
         ASSERT_EQ(symlink((s / "target.ans").c_str(), (s / "art/link.ans").c_str()), 0);
       },
       [](const ScratchFolder& s) { std::ofstream(s / "target.ans", std::ios::app) << "6789"; },
       [&](const ScratchFolder&, const pc::DosFolder& art) {
         EXPECT_EQ(entry(art, "LINK.ANS").Size, 9u);
       }},
      // Noted in the subfolder, whose time stamp the listing shows.
      {"a new name in a subfolder", none,
       [](const ScratchFolder& s) { s.Write("art/sub/new.ans"); },
       [&](const ScratchFolder& s, const pc::DosFolder& art) {
         struct stat st {};
         ASSERT_EQ(stat((s / "art/sub").c_str(), &st), 0);
         EXPECT_EQ(entry(art, "SUB").Time, pc::PackDosTime(st.st_mtim.tv_sec));
       }},
      {"the folder moved and another in its place", none,
       [](const ScratchFolder& s) {
         std::filesystem::rename(s / "art", s / "moved");
         s.Write("art/other.ans");
       },
       [&](const ScratchFolder&, const pc::DosFolder& art) {
         EXPECT_EQ(art.Entries.size(), 1u);
         entry(art, "OTHER.ANS");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ScratchFolder scratch;
    scratch.Write("art/piece.ans", "12345");
    scratch.Write("art/sub/old.ans");
    SettleStamps(scratch / "art/sub");
    c.Prepare(scratch);
    pc::DosFolderCache cache;
    // The walk down begins at a root.
    const auto search = [&] {
      cache.Get(scratch.Path());
      return cache.Get(scratch / "art", true, true);
    };
    ASSERT_NE(search(), nullptr);
    c.Change(scratch);
    const pc::DosFolder* art = search();
    ASSERT_NE(art, nullptr);
    c.Check(scratch, *art);
  }
}

// A lookup on the way down a path keeps the listing through writes in the
// folder, as through unchanged stamps, but not through a new name.
TEST(DosFolderCache, ALookUpOfAFolderFoundInItsParentSeesANewNameAfterWrites) {
  ScratchFolder scratch;
  scratch.Write("art/piece.ans", "12345");
  pc::DosFolderCache cache;
  const auto lookUp = [&] {
    cache.Get(scratch.Path());
    return cache.Get(scratch / "art", false, true);
  };
  ASSERT_NE(lookUp(), nullptr);
  std::ofstream(scratch / "art/piece.ans", std::ios::app) << "6789";
  ASSERT_NE(lookUp(), nullptr);
  scratch.Write("art/new.ans");
  const pc::DosFolder* art = lookUp();
  ASSERT_NE(art, nullptr);
  EXPECT_NE(art->Find(pc::PadName("NEW.ANS")), nullptr);
}

// The folder on the way moved away with what it holds, and another took its
// name: the subfolder's path leads into the new one now, though nothing was
// noted in the subfolder that moved.
TEST(DosFolderCache, ALookUpSeesTheFolderThatTookTheNameOfOneOnTheWay) {
  for (const bool reread : {false, true}) {
    SCOPED_TRACE(reread ? "search" : "lookup");
    ScratchFolder scratch;
    scratch.Write("art/sub/old.ans");
    pc::DosFolderCache cache;
    const auto walk = [&] {
      cache.Get(scratch.Path());
      cache.Get(scratch / "art", false, true);
      return cache.Get(scratch / "art/sub", reread, true);
    };
    ASSERT_NE(walk(), nullptr);
    std::filesystem::rename(scratch / "art", scratch / "moved");
    scratch.Write("art/sub/new.ans");
    const pc::DosFolder* sub = walk();
    ASSERT_NE(sub, nullptr);
    EXPECT_NE(sub->Find(pc::PadName("NEW.ANS")), nullptr);
    EXPECT_EQ(sub->Find(pc::PadName("OLD.ANS")), nullptr);
  }
}

// A folder reached through a symbolic link is gone once a folder above the
// link's target moves, which neither the link's folder nor the target notes.
TEST(DosFolderCache, ALookUpThroughALinkSeesItsTargetGone) {
  ScratchFolder scratch;
  scratch.Write("data/pieces/piece.ans");
  ASSERT_EQ(symlink((scratch / "data/pieces").c_str(), (scratch / "art").c_str()), 0);
  pc::DosFolderCache cache;
  const auto lookUp = [&] {
    cache.Get(scratch.Path());
    return cache.Get(scratch / "art", false, true);
  };
  ASSERT_NE(lookUp(), nullptr);
  std::filesystem::rename(scratch / "data", scratch / "moved");
  EXPECT_EQ(lookUp(), nullptr);
}

}  // namespace

// A large folder is read as long work: the look comes every few hundred
// entries, both when it is read whole and when its facts are read again,
// and what it throws ends the reading, which a later search does anew.
TEST(DosFolderCache, ALargeFolderIsReadAsLongWork) {
  ScratchFolder folder;
  for (int k = 0; k < 4000; ++k) std::ofstream(folder / ("f" + std::to_string(k) + ".txt"));
  SettleStamps(folder);
  struct Thrown {};
  int looks = 0;
  bool hangUp = false;
  pc::LongWork work;
  work.SetLook([&] {
    ++looks;
    if (hangUp) throw Thrown{};
    return false;
  });
  pc::DosFolderCache cache(work);
  hangUp = true;
  EXPECT_THROW(cache.Get(folder.Path(), true), Thrown);
  hangUp = false;
  looks = 0;
  ASSERT_NE(cache.Get(folder.Path(), true), nullptr);
  EXPECT_GE(looks, 8);
  looks = 0;
  EXPECT_EQ(cache.Get(folder.Path(), true)->Entries.size(), 4000u);
  EXPECT_GE(looks, 4);
}
