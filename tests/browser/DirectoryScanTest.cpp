/*
 * Browses real scratch folders and checks the list that results: its order, the split of names,
 * the mask, the fallback from paths that cannot be listed, its cost in heap and its behaviour with
 * very many names. A test makes its files, queues commands with Run where it needs them, then
 * calls Browse, which plays them and records drawings on the way. The checks read those drawings
 * and the Described and Told records afterwards. Many counts include three entries beyond the
 * folder's own: the parent and drives A and C.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "browser/ScriptedBrowser.h"
#include "pc/Heap.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

using enum BrowserCommand;

const std::string ParentEntry = "\x1E\x1E UP DIR \x1E\x1E";

// A folder listed whole, in a window taller than the list.
struct Listing : testing::Test {
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  // Members are built in the order they are declared, so pc has to stay above the browser that
  // uses it.
  ScriptedBrowser browser{pc, "*.*", 40};
  // The result refers into browser.Drawings, so it must be read before those are cleared or added
  // to.
  const ScriptedBrowser::Drawing& ScanHere() {
    browser.Browser.Browse(Here(pc));
    return browser.Drawings.at(0);
  }
};

TEST_F(Listing, OrdersParentDirectoriesFilesAndDrives) {
  // Made out of order on purpose. A name comes before longer ones that begin with it: A.TXT before
  // A1.TXT, AB.TXT before ABC, and ABC before ABC.TXT.
  folder.Make({"ZDIR/", "ADIR/", "B.D/", "ABC.TXT", "AB.TXT", "ABC", "A1.TXT", "A.TXT"});
  const ScriptedBrowser::Drawing& listed = ScanHere();
  EXPECT_EQ(listed.Rows,
            (std::vector<std::string>{ParentEntry, "ADIR", "B.D", "ZDIR", "A.TXT", "A1.TXT",
                                      "AB.TXT", "ABC", "ABC.TXT", "<-= A =->", "<-= C =->"}));
  EXPECT_EQ(listed.CurrentRow, 1);
  EXPECT_EQ(listed.Index, 1);
  // One parent, three folders, five files and two drives.
  EXPECT_EQ(listed.Count, 11);
}

TEST_F(Listing, KeepsKindsAndSplitsNamesAtTheDot) {
  folder.Make({"ART.97/", "X.ANS", "README"});
  const std::vector<BrowserEntry>& entries = ScanHere().Entries;
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries[0].Attr, AttrParent);
  EXPECT_EQ(entries[1].Name.Str(), "ART");
  EXPECT_EQ(entries[1].Ext.Str(), ".97");
  // Tested as a bit, since a folder's attributes may hold others beside it, such as Hidden; the
  // parent and the drives are compared whole.
  EXPECT_TRUE(entries[1].Attr & dos::Directory);
  EXPECT_EQ(entries[2].Name.Str(), "README");
  EXPECT_EQ(entries[2].Ext.Str(), "");
  EXPECT_EQ(entries[3].Ext, ".ANS");
  EXPECT_EQ(entries[4].Attr, AttrDrive);
  // Name holds eight characters. The drive text has nine, so its last one, the closing bracket,
  // goes into Ext, and joining the two gives the text back.
  EXPECT_EQ(entries[4].Ext.Str(), ">");
}

TEST_F(Listing, ListsHiddenNamesButNeverTheDotEntries) {
  folder.Make({".secret/", ".hidden", "SEEN.TXT"});
  const std::vector<BrowserEntry>& entries = ScanHere().Entries;
  int hiddenDirectories = 0, hiddenFiles = 0;
  for (const BrowserEntry& entry : entries) {
    EXPECT_NE((entry.Name + entry.Ext), ".");
    EXPECT_NE((entry.Name + entry.Ext), "..");
    // A leading dot must not count as the start of an extension, which would leave .hidden without
    // a name.
    EXPECT_NE(entry.Name.Str(), "");
    if (entry.Attr & dos::Hidden) {
      if (entry.Attr & dos::Directory) ++hiddenDirectories;
      else ++hiddenFiles;
    }
  }
  EXPECT_EQ(hiddenDirectories, 1);
  EXPECT_EQ(hiddenFiles, 1);
  EXPECT_EQ(entries.size(), 6u);  // parent, .secret, .hidden, SEEN.TXT, drives A and C
}

TEST_F(Listing, MaskSelectsFilesButNeverDirectories) {
  folder.Make({"PICS.ANS/", "ONE.ANS", "TWO.TXT", "THREE.ANS"});
  // The mask is in lower case and the names in upper case, so matching has to ignore case.
  ScriptedBrowser masked(pc, "*.ans", 40);
  masked.Browser.Browse(Here(pc));
  EXPECT_EQ(masked.ListedNames(),
            (std::vector<std::string>{ParentEntry, "PICS.ANS", "ONE.ANS", "THREE.ANS", "<-= A =->",
                                      "<-= C =->"}));
}

TEST_F(Listing, EmptyDirectoryHasParentAndDrivesAndRootHasNoParent) {
  folder.Make({"EMPTY/"});
  // Here ends in a backslash, so a folder name can be appended directly.
  browser.Browser.Browse(Here(pc) + "EMPTY\\");
  EXPECT_EQ(browser.ListedNames(),
            (std::vector<std::string>{ParentEntry, "<-= A =->", "<-= C =->"}));

  ScriptedBrowser root(pc, "*.*", 400);
  root.Browser.Browse("C:\\");
  // What the root holds depends on the machine, so the check is limited to its first entry.
  EXPECT_NE(root.Drawings.at(0).Entries.at(0).Attr, AttrParent);
}

TEST_F(Listing, UnsearchablePathFallsBackToTheCurrentDirectory) {
  folder.Make({"HERE.TXT"});
  for (std::string path : {"C:\\NOSUCH\\", "Q:\\", "C:\\NOSUCH\\DEEPER\\"}) {
    // Drops the drawings of the path before, so the names read below come from this one. Told is
    // left to gather all three messages.
    browser.Drawings.clear();
    browser.Browser.Browse(path);
    EXPECT_EQ(browser.Browser.Path().Str(), Here(pc)) << path;
    EXPECT_EQ(browser.ListedNames().at(1), "HERE.TXT") << path;
  }
  // The host is told why each could not be listed.
  EXPECT_EQ(browser.Told, (std::vector<std::string>{
                              "Cannot list C:\\NOSUCH\\: the folder was not found",
                              "Cannot list Q:\\: no disk in the drive",
                              "Cannot list C:\\NOSUCH\\DEEPER\\: the folder was not found",
                          }));
}

// Drive A: is always listed; entered without a disk, the list says so.
TEST_F(Listing, AnEmptyDriveEnteredSaysWhyAndTheFolderStays) {
  // The list is the parent, A and C: Last lands on C, Up on A, and Open then tries to enter the
  // empty drive.
  browser.Run({CmdLast, CmdUp, CmdOpen});
  browser.Browser.Browse(Here(pc));
  EXPECT_EQ(browser.Told, std::vector<std::string>{"Cannot list A:\\: no disk in the drive"});
  EXPECT_EQ(browser.Browser.Path().Str(), Here(pc));
}

TEST_F(Listing, WindowHoldsAtMostPageRowsEntries) {
  folder.Make({"A.TXT", "B.TXT", "C.TXT"});  // with the parent and drives A and C: six entries
  // Two windows smaller than the six entries, one that fits them exactly and one with room to
  // spare.
  for (int rows : {2, 4, 6, 9}) {
    ScriptedBrowser small(pc, "*.*", static_cast<uint16_t>(rows));
    small.Run({CmdLast});
    small.Browser.Browse(Here(pc));
    ASSERT_EQ(small.Drawings.size(), 2u);
    EXPECT_EQ(small.Drawings[0].Rows.size(), std::min(rows, 6)) << rows;
    // The jump to the end must bring the last entry into view and still fill the window: with 4
    // rows, entries 3 to 6.
    EXPECT_EQ(small.Drawings[1].Rows.back(), "<-= C =->") << rows;
    EXPECT_EQ(small.Drawings[1].Rows.size(), std::min(rows, 6)) << rows;
  }
}

TEST_F(Listing, DescribesEveryEntryAsAddedAndKeepsTheDescriptions) {
  folder.Make({"SUB/", "A.TXT", "B.ANS"});
  const ScriptedBrowser::Drawing& listed = ScanHere();
  const std::string here = Here(pc);
  // The order is that of adding, not of the list: the parent is described last though it is shown
  // first.
  EXPECT_EQ(browser.Described,
            (std::vector<std::string>{here + "SUB", here + "A.TXT", here + "B.ANS",
                                      here + "<-= A =->", here + "<-= C =->", here + ParentEntry}));
  for (const BrowserEntry& entry : listed.Entries) {
    // The scripted answer exists for A.TXT alone and carries the full name asked about, so a
    // description attached to the wrong entry after sorting would show here.
    const bool described = entry.Name == "A";
    ASSERT_EQ(entry.Description.has_value(), described) << entry.Name.Str();
    if (described) {
      EXPECT_EQ(entry.Description->Title.Str(), here + "A.TXT");
    }
  }
}

// The list costs the heap while it is shown and nothing once Browse has
// returned, however it ended.
TEST_F(Listing, TheListIsChargedToTheHeapUntilBrowseReturns) {
  folder.Make({"SUB/", "A.TXT", "B.ANS"});
  pc.Machine.heap().SetLimit(pc.Machine.heap().Used() + (1 << 20));
  // Measured once the limit is set, so that both rounds compare with the same free heap; anything
  // kept after the cancel would also fail the pick.
  const uint32_t before = pc.Services.Dos().MaxAvail();
  for (BrowserCommand last : {CmdCancel, CmdPick}) {
    browser.Run({CmdDown, last});
    browser.Browser.Browse(Here(pc));
    EXPECT_LT(browser.Drawings.back().FreeHeap, before);
    EXPECT_EQ(pc.Services.Dos().MaxAvail(), before);
  }
}

TEST(ListOfALargeFolder, ListsFiveThousandFilesInOrder) {
  ScratchFolder folder{ScratchFolder::Entered};
  constexpr int Files = 5000;
  std::vector<int> numbers;
  for (int i = 1; i <= Files; ++i) numbers.push_back(i);
  // The files are created out of name order, so the list cannot come out right merely by keeping
  // the order of creation. The fixed seed repeats the same shuffle.
  std::shuffle(numbers.begin(), numbers.end(), std::mt19937(5000));
  for (int i : numbers) {
    char name[16];
    std::snprintf(name, sizeof name, "F%05d.TXT", i);
    folder.Write(name, "");
  }
  TestPc pc;
  ScriptedBrowser browser(pc, "*.*", Files + 10);
  const auto start = std::chrono::steady_clock::now();
  browser.Browser.Browse(Here(pc));
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  // The time is recorded and printed but not checked, so a slow machine does not fail the test.
  RecordProperty("ScanMilliseconds", static_cast<int>(took.count()));
  std::printf("scan of %d files: %lld ms\n", Files, static_cast<long long>(took.count()));

  const std::vector<std::string>& rows = browser.ListedNames();
  ASSERT_EQ(rows.size(), Files + 3u);
  // The parent is row 0, so file number n stands at row n. ASSERT stops at the first wrong row
  // instead of reporting thousands.
  for (int expected = 1; expected <= Files; ++expected) {
    char name[16];
    std::snprintf(name, sizeof name, "F%05d.TXT", expected);
    ASSERT_EQ(rows[expected], name);
  }
}

// The counts are wider than 16 bits: a folder of more names than that is
// listed whole, its last entries reached and counted.
TEST(ListOfALargeFolder, MoreNamesThanSixteenBitsCountAreAllListed) {
  constexpr uint32_t Files = 70'000;
  ScratchFolder folder{ScratchFolder::Entered};
  for (uint32_t i = 1; i <= Files; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "%08u.DAT", i);
    folder.Write(name, "");
  }
  TestPc pc;
  ScriptedBrowser browser(pc, "*.*", 9);
  // Last lands on drive C, and two steps up pass A to reach the last file. Its place is 1 + 70,000
  // = 70,001, which 16 bits would cut to 4,465.
  browser.Run({CmdLast, CmdUp, CmdUp});
  browser.Browser.Browse(Here(pc));
  const ScriptedBrowser::Drawing& last = browser.Drawings.back();
  EXPECT_EQ(last.Count, Files + 3);
  EXPECT_EQ(last.Index, Files + 1);
  EXPECT_EQ(last.NotListed, 0u);
  EXPECT_EQ(last.Rows.at(static_cast<std::size_t>(last.CurrentRow - 1)), "00070000.DAT");
}

// A heap that cannot hold every entry (the host refused memory) lists the
// first names in order that fit, with the drive entries after them, says
// how many it left out, and keeps what a view of one of them needs.
TEST(ListOfALargeFolder, AHeapTooSmallForEveryNameListsTheNamesThatFit) {
  ScratchFolder folder{ScratchFolder::Entered};
  for (int i = 1; i <= 2000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "F%05d.TXT", i);
    folder.Write(name, "");
  }
  TestPc pc;
  constexpr uint32_t ForAView = 4 * dos::MaxBlock;
  // Leaves 20,000 bytes beyond the share for a view, which is 10 bytes for each of the 2,000 names
  // and so too little for them all.
  pc.Machine.heap().SetLimit(pc.Machine.heap().Used() + ForAView + 20'000);
  ScriptedBrowser browser(pc, "*.*", 3000);
  browser.Browser.Browse(Here(pc));
  const ScriptedBrowser::Drawing& listed = browser.Drawings.at(0);
  EXPECT_GT(listed.Count, 100);
  // A full list would count 2,000 files and three more entries, so fewer than 2,003 means that
  // some were left out.
  EXPECT_LT(listed.Count, 2003);
  EXPECT_EQ(listed.Rows.size(), listed.Count);
  EXPECT_EQ(listed.Rows.back(), "<-= C =->");
  EXPECT_EQ(listed.Rows[listed.Rows.size() - 2], "<-= A =->");
  EXPECT_GE(listed.FreeHeap, ForAView - 512) << "the last name, the drives and the parent";
  const uint32_t files = listed.Count - 3;
  EXPECT_EQ(listed.NotListed, 2000 - files);
  // The names kept must be the first in order without gaps, not just any that happened to fit.
  for (uint32_t k = 0; k < files; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "F%05u.TXT", k + 1);
    ASSERT_EQ(listed.Rows[k + 1], name);
  }
}

// A pack larger than what its listing may hold lists its first names in
// order too, and the list says how many the pack left out.
TEST(ListOfALargeFolder, APackPastItsListingBudgetSaysHowManyItLeavesOut) {
  ScratchFolder folder{ScratchFolder::Entered};
  const std::string make =
      "python3 -c '"
      "import random, zipfile\n"
      "names = [\"F%05d.TXT\" % n for n in range(3000)]\n"
      "random.Random(1).shuffle(names)\n"
      "with zipfile.ZipFile(\"MANY.ZIP\", \"w\") as z:\n"
      "    for name in names: z.writestr(name, b\"\")\n"
      "'";
  ASSERT_EQ(std::system(make.c_str()), 0);
  TestPc pc;
  // The budget is 262,144 bytes, about 87 for each of the 3,000 names.
  pc.Machine.dos().SetListingBudget(256u << 10);
  ScriptedBrowser browser(pc, "*.*", 4000);
  browser.Browser.Browse(Here(pc) + "MANY.ZIP\\");
  const ScriptedBrowser::Drawing& listed = browser.Drawings.at(0);
  // Stops here on a short list, because the count is unsigned and taking 3 from a smaller one
  // would wrap round.
  ASSERT_GT(listed.Count, 100u);
  const uint32_t files = listed.Count - 3;
  EXPECT_EQ(listed.NotListed, 3000 - files);
  for (uint32_t k = 0; k < files; ++k) {
    char name[16];
    // The pack's names start at F00000, so row k + 1 holds number k, where the folder test above
    // has k + 1.
    std::snprintf(name, sizeof name, "F%05u.TXT", k);
    ASSERT_EQ(listed.Rows[k + 1], name);
  }
}

}  // namespace
