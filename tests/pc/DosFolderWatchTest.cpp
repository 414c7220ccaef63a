#include <gtest/gtest.h>

#include "pc/DosFolderWatch.h"
#include "support/ScratchFolder.h"

namespace {

// What was read of a folder in one round must not pass for current in a
// later one, though the folder keeps its mark when watched again.
TEST(DosFolderWatch, ARoundEndsAtTheFirstChangeNotedAndNeverComesBack) {
  ScratchFolder folder;
  folder.Write("piece.ans", "1");
  pc::DosFolderWatch watch;
  const int mark = watch.StartWatching(folder.Path());
  if (mark == pc::DosFolderWatch::NoMark) GTEST_SKIP() << "no notes of changes on this disk";
  const pc::DosFolderWatch::Round first = watch.RoundOf(mark);
  EXPECT_EQ(watch.StartWatching(folder.Path()), mark);
  watch.CollectChanges();
  EXPECT_TRUE(watch.UnchangedIn(first)) << "watched again with no change, it is the same round";

  folder.Write("piece.ans", "2");
  watch.CollectChanges();
  EXPECT_FALSE(watch.UnchangedIn(first));
  EXPECT_EQ(watch.StartWatching(folder.Path()), mark);
  EXPECT_FALSE(watch.UnchangedIn(first));
  const pc::DosFolderWatch::Round second = watch.RoundOf(mark);
  EXPECT_TRUE(watch.UnchangedIn(second));

  watch.ForgetAll();
  watch.StartWatching(folder.Path());
  EXPECT_FALSE(watch.UnchangedIn(first));
  EXPECT_FALSE(watch.UnchangedIn(second));
  EXPECT_FALSE(watch.UnchangedIn(watch.RoundOf(pc::DosFolderWatch::NoMark)));
}

}  // namespace
