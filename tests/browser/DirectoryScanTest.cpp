/*
 * Checks how a directory becomes the browser's linked list: which entries are listed, in what
 * order, how names are split, and what happens when the path or the heap fails. Most tests fill a
 * scratch folder, set the mask, drives and path, and call Rescan, which builds the list and sets
 * the current entry and the window. Others add entries by hand to sort a run of them alone. The
 * scratch folder is the current directory, and the entries come from the test PC's heap, so both
 * must be there before a scan.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "browser/ListChecks.h"
#include "browser/ScriptedBrowser.h"
#include "pc/Heap.h"
#include "platform/Dos.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

using enum BrowserCommand;
using enum DrawMode;

// Twelve characters, which exactly fill an eight-character name and a four-character extension.
const std::string ParentEntry = "\x1E\x1E UP DIR \x1E\x1E";

// The browser's paths end in a backslash, which GetDir leaves off for a folder below the root.
std::string Here() { return dos::GetDir(0).Str() + "\\"; }

// The folder is entered first, so that it is the current directory when a test scans it.
struct Listing : testing::Test {
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  // Options 0 sorts, and 40 rows hold each of the short lists in one window.
  ScriptedBrowser browser{"*.*", 0, 40};
  void ScanHere() {
    browser.DriveMask = 1;  // drive A only, so that lists do not depend on the machine's drives
    browser.Path = Here();
    browser.Rescan();
  }
};

TEST_F(Listing, OrdersParentDirectoriesFilesAndDrives) {
  folder.Make({"ZDIR/", "ADIR/", "B.D/", "ABC.TXT", "AB.TXT", "ABC", "A1.TXT", "A.TXT"});
  ScanHere();
  // Each kind is sorted by itself, so ZDIR still comes before A.TXT. Among the files, A1 precedes
  // AB because '1' (0x31) is below 'B' (0x42).
  EXPECT_EQ(ListedNames(browser),
            (std::vector<std::string>{ParentEntry, "ADIR", "B.D", "ZDIR", "A.TXT", "A1.TXT",
                                      "AB.TXT", "ABC", "ABC.TXT", "<-= A =->"}));
  ExpectWellLinked(browser);
  EXPECT_EQ(browser.CurrentEntry, browser.Head);
  EXPECT_EQ(browser.TopEntry, browser.Head);
  EXPECT_EQ(browser.CurrentIndex, 1);
  EXPECT_EQ(browser.BottomEntry->Next, nullptr);  // ten entries fit the 40 rows
}

TEST_F(Listing, KeepsKindsAndSplitsNamesAtTheDot) {
  folder.Make({"ART.97/", "X.ANS", "README"});
  ScanHere();
  const DirEntry* directory = browser.Head->Next;
  EXPECT_EQ(browser.Head->Attr, AttrParent);
  EXPECT_EQ(directory->Name.Str(), "ART");
  EXPECT_EQ(directory->Ext.Str(), ".97");
  EXPECT_TRUE(directory->Attr & dos::Directory);
  const DirEntry* readme = directory->Next;
  EXPECT_EQ(readme->Name.Str(), "README");
  EXPECT_EQ(readme->Ext.Str(), "");
  EXPECT_EQ(readme->Next->Ext, ".ANS");
  const DirEntry* drive = readme->Next->Next;
  EXPECT_EQ(drive->Attr, AttrDrive);
  // A drive's nine characters are split as well: "<-= A =-" is the name and ">" the extension.
  EXPECT_EQ(drive->Ext.Str(), ">");
}

TEST_F(Listing, ListsHiddenNamesButNeverTheDotEntries) {
  folder.Make({".secret/", ".hidden", "SEEN.TXT"});
  ScanHere();
  int hiddenDirectories = 0, hiddenFiles = 0;
  for (const DirEntry* entry = browser.Head; entry != nullptr; entry = entry->Next) {
    EXPECT_NE((entry->Name + entry->Ext), ".");
    EXPECT_NE((entry->Name + entry->Ext), "..");
    // A split of ".hidden" at its dot would leave the name empty.
    EXPECT_NE(entry->Name.Str(), "");
    if (entry->Attr & dos::Hidden) {
      if (entry->Attr & dos::Directory) ++hiddenDirectories;
      else ++hiddenFiles;
    }
  }
  EXPECT_EQ(hiddenDirectories, 1);
  EXPECT_EQ(hiddenFiles, 1);
  EXPECT_EQ(browser.EntryCount, 5);  // parent, .secret, .hidden, SEEN.TXT, drive A
}

TEST_F(Listing, MaskSelectsFilesButNeverDirectories) {
  folder.Make({"PICS.ANS/", "ONE.ANS", "TWO.TXT", "THREE.ANS"});
  browser.Mask = "*.ans";
  ScanHere();
  EXPECT_EQ(ListedNames(browser), (std::vector<std::string>{ParentEntry, "PICS.ANS", "ONE.ANS",
                                                            "THREE.ANS", "<-= A =->"}));
}

TEST_F(Listing, EmptyDirectoryHasParentAndDrivesAndRootHasNoParent) {
  folder.Make({"EMPTY/"});
  // Bits 0 and 2, drives A and C. ScanHere would narrow this to A, so the path is set and scanned
  // by hand.
  browser.DriveMask = 1 | 4;
  browser.Path = Here() + "EMPTY\\";
  browser.Rescan();
  EXPECT_EQ(ListedNames(browser),
            (std::vector<std::string>{ParentEntry, "<-= A =->", "<-= C =->"}));

  browser.Path = "C:\\";
  browser.Rescan();
  // What drive C's root holds isn't fixed by the test, so the check is on the kind of the first
  // entry and on the links.
  EXPECT_NE(browser.Head->Attr, AttrParent);
  ExpectWellLinked(browser);
}

TEST_F(Listing, UnsearchablePathFallsBackToTheCurrentDirectory) {
  folder.Make({"HERE.TXT"});
  for (std::string path : {"C:\\NOSUCH\\", "Q:\\", "C:\\NOSUCH\\DEEPER\\"}) {
    browser.Path = path;
    browser.Rescan();
    // The fallback is written back to Path. It is the current directory even when part of the path
    // exists: "C:\\NOSUCH\\DEEPER\\" doesn't end up at "C:\\".
    EXPECT_EQ(browser.Path.Str(), Here()) << path;
    EXPECT_EQ(browser.Head->Next->Name, "HERE") << path;
  }
}

TEST_F(Listing, WindowHoldsAtMostPageRowsEntries) {
  folder.Make({"A.TXT", "B.TXT", "C.TXT"});  // with the parent and drive A: five entries
  for (int rows : {2, 4, 5, 9}) {
    ScriptedBrowser small("*.*", 0, static_cast<uint16_t>(rows));
    small.DriveMask = 1;
    small.Path = Here();
    small.Rescan();
    // Starts at one because the loop counts steps from top to bottom, one fewer than the entries.
    int shown = 1;
    for (const DirEntry* entry = small.TopEntry; entry != small.BottomEntry; entry = entry->Next)
      ++shown;
    EXPECT_EQ(shown, std::min(rows, 5)) << rows;
    // Five entries: with 4 rows one is left below the window, with 5 or more the bottom is the end
    // of the list.
    EXPECT_EQ(small.BottomEntry->Next == nullptr, rows >= 5) << rows;
  }
}

TEST_F(Listing, DescribesEveryEntryAsAddedAndReleasesEveryDescription) {
  folder.Make({"SUB/", "A.TXT", "B.ANS"});
  ScanHere();
  const std::string here = Here();
  // The order of adding, not of the list: the parent is added last though it ends up at the head.
  EXPECT_EQ(browser.Described,
            (std::vector<std::string>{here + "SUB", here + "A.TXT", here + "B.ANS",
                                      here + "<-= A =->", here + ParentEntry}));
  // One description outlives the scan, that of A.TXT, and FreeEntries must bring the count to
  // zero.
  EXPECT_EQ(browser.LiveDescriptions, 1);
  EXPECT_NE(browser.Head->Next->Next->Description, nullptr);  // A.TXT
  browser.FreeEntries();
  EXPECT_EQ(browser.LiveDescriptions, 0);
  EXPECT_EQ(browser.Head, nullptr);
  EXPECT_EQ(browser.CurrentEntry, nullptr);
}

// Builds a list from names in the given order, as a scan would find them.
void AddInOrder(ScriptedBrowser& browser, std::initializer_list<std::string_view> names) {
  // Finds the tail, so names can also be added to a list already begun. An empty list leaves
  // nullptr, with which AddEntry starts the list.
  DirEntry* last = browser.Head;
  while (last != nullptr && last->Next != nullptr) last = last->Next;
  for (std::string_view name : names) {
    // The last dot divides name and extension. Without one, rfind gives npos and min turns it into
    // the length: "LAST" gives 4, so the extension is empty.
    const std::size_t dot = std::min(name.rfind('.'), name.size());
    last = browser.AddEntry(last, name.substr(0, dot), name.substr(dot), 0x20);
  }
}

TEST(SortRun, OrdersByUnsignedBytesWithTheShorterPrefixFirst) {
  TestPc pc;
  struct Case {
    std::vector<std::string_view> Found;
    std::vector<std::string> Sorted;
  };
  // Byte 0x90 is 144 unsigned but -112 as a signed char, which would put it before 'A'. The other
  // rows cover a reversed run, a sorted one and a single entry.
  const Case cases[] = {
      {{"AB.TXT", "A1.TXT", "A.TXT"}, {"A.TXT", "A1.TXT", "AB.TXT"}},
      {{"ABC.TXT", "ABC"}, {"ABC", "ABC.TXT"}},
      {{"\x90.TXT", "Z.TXT", "A.TXT"}, {"A.TXT", "Z.TXT", "\x90.TXT"}},
      {{"E", "D", "C", "B", "A"}, {"A", "B", "C", "D", "E"}},
      {{"A", "B", "C"}, {"A", "B", "C"}},
      {{"ONLY"}, {"ONLY"}},
  };
  for (const Case& c : cases) {
    ScriptedBrowser browser;
    DirEntry* last = nullptr;
    for (std::string_view name : c.Found) {
      const std::size_t dot = std::min(name.rfind('.'), name.size());
      last = browser.AddEntry(last, name.substr(0, dot), name.substr(dot), 0x20);
    }
    // The run is given by its first and last entries, both included; here it is the whole list.
    browser.SortRun(browser.Head, last);
    EXPECT_EQ(ListedNames(browser), c.Sorted) << c.Found.front();
    ExpectWellLinked(browser);
  }
}

TEST(SortRun, SortsOnlyTheRunAndKeepsItsNeighbours) {
  TestPc pc;
  ScriptedBrowser browser;
  AddInOrder(browser, {"FIRST", "C", "A", "B", "LAST"});
  // The run is C, A, B; FIRST and LAST lie just outside it and must still be linked to its new
  // ends.
  DirEntry* first = browser.Head->Next;
  DirEntry* last = first->Next->Next;
  browser.SortRun(first, last);
  EXPECT_EQ(ListedNames(browser), (std::vector<std::string>{"FIRST", "A", "B", "C", "LAST"}));
  ExpectWellLinked(browser);
}

TEST(SortRun, KeepsTheFoundOrderWhenNotAskedToSort) {
  TestPc pc;
  // Same names as below, but with options 2, which leaves them as found.
  ScriptedBrowser unsorted("*.*", 2);
  AddInOrder(unsorted, {"C", "A", "B"});
  unsorted.SortRun(unsorted.Head, unsorted.Head->Next->Next);
  EXPECT_EQ(ListedNames(unsorted), (std::vector<std::string>{"C", "A", "B"}));

  ScriptedBrowser zero("*.*", 0);  // 0 counts as sorted, and becomes 1
  AddInOrder(zero, {"C", "A", "B"});
  zero.SortRun(zero.Head, zero.Head->Next->Next);
  EXPECT_EQ(ListedNames(zero), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(zero.Options, 1);
}

TEST(CutToParent, ShortensToTheParentAndStopsAtTheRoot) {
  TestPc pc;
  ScriptedBrowser browser;
  // A path loses its last folder and keeps the closing backslash. At the root, or with a bare
  // drive, it stays as it is, so repeated calls come to rest.
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\ART\\SUB\\", "C:\\ART\\"}, {"C:\\ART\\", "C:\\"}, {"C:\\", "C:\\"}, {"C:", "C:"}};
  for (const auto& [path, parent] : cases) {
    browser.Path = path;
    browser.CutToParent();
    EXPECT_EQ(browser.Path.Str(), parent) << path;
  }
}

TEST(LargeFolder, ListsFiveThousandFilesInOrder) {
  ScratchFolder folder{ScratchFolder::Entered};
  constexpr int Files = 5000;
  std::vector<int> numbers;
  for (int i = 1; i <= Files; ++i) numbers.push_back(i);
  // Files are created out of order, so a sorted list can't come from the order of creation; the
  // fixed seed repeats the same shuffle.
  std::shuffle(numbers.begin(), numbers.end(), std::mt19937(5000));
  for (int i : numbers) {
    char name[16];
    // Padded to five digits, so that byte order is number order: F00002 comes before F00010.
    std::snprintf(name, sizeof name, "F%05d.TXT", i);
    folder.Write(name, "");
  }
  TestPc pc;
  ScriptedBrowser browser;
  browser.DriveMask = 1;
  browser.Path = Here();
  const auto start = std::chrono::steady_clock::now();
  browser.Rescan();
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  // The time is recorded and printed but not checked, so a slow machine doesn't fail the test.
  RecordProperty("ScanMilliseconds", static_cast<int>(took.count()));
  std::printf("scan of %d files: %lld ms\n", Files, static_cast<long long>(took.count()));

  // The files, the parent and drive A.
  EXPECT_EQ(browser.EntryCount, Files + 2);
  int expected = 1;
  // Starts after the parent and ends at drive A, which DriveMask guarantees; without a drive entry
  // the loop would run off the list.
  for (const DirEntry* entry = browser.Head->Next; entry->Attr != AttrDrive; entry = entry->Next) {
    char name[16];
    std::snprintf(name, sizeof name, "F%05d", expected++);
    ASSERT_EQ(entry->Name.Str(), name);
  }
  EXPECT_EQ(expected, Files + 1);
}

// A heap that cannot hold every entry (the host refused memory) lists the
// names that fit, with the drive entries after them, and keeps what a view
// of one of them needs.
TEST(LargeFolder, AHeapTooSmallForEveryNameListsTheNamesThatFit) {
  ScratchFolder folder{ScratchFolder::Entered};
  for (int i = 1; i <= 2000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "F%05d.TXT", i);
    folder.Write(name, "");
  }
  TestPc pc;
  constexpr uint32_t ForAView = 4 * dos::MaxBlock;
  // Beyond the part kept for a view there are 20,000 bytes for names, too few for 2000 entries.
  pc.Machine.heap().SetLimit(pc.Machine.heap().Used() + ForAView + 20'000);
  ScriptedBrowser browser;
  browser.DriveMask = 1;
  browser.Path = Here();
  browser.Rescan();
  EXPECT_GT(browser.EntryCount, 100);
  // A full list would have 2002 entries: the files, the parent and drive A.
  EXPECT_LT(browser.EntryCount, 2002);
  ExpectWellLinked(browser);
  EXPECT_EQ(ListedNames(browser).back(), "<-= A =->");
  // Names must stop while the part for a view is still free. The bound lets three entries reach
  // into it, since drive A and the parent are added even when no more names fit.
  EXPECT_GE(dos::MaxAvail(), ForAView - 3 * sizeof(DirEntry)) << "the last name, drive A, parent";
}

}  // namespace
