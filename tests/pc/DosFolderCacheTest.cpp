#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "pc/DosFolders.h"
#include "support/ScratchFolder.h"

namespace {

// Stamps the folder an hour back, as a folder of art that nobody touches.
void SettleStamps(const ScratchFolder& folder) {
  timespec times[2] = {};
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= 3600;
  times[1] = times[0];
  ASSERT_EQ(utimensat(AT_FDCWD, folder.Path().c_str(), times, 0), 0);
}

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

}  // namespace
