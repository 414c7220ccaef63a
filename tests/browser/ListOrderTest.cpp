// The list's order is the one an insertion sort gives that puts each entry in
// front of the first earlier one whose key is not smaller: the model below.
// The browser sorts faster and must give exactly that order, equal keys and
// the special entries included.
#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "browser/ListOrder.h"
#include "browser/ScriptedBrowser.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

using Key = std::pair<std::string, std::string>;  // Name and Ext, as stored

std::vector<std::size_t> ModelPlaces(const std::vector<Key>& found) {
  std::vector<std::size_t> sorted;
  const auto key = [&found](std::size_t k) { return found[k].first + found[k].second; };
  for (std::size_t k = 0; k < found.size(); ++k) {
    const auto notSmaller = std::find_if(sorted.begin(), sorted.end(), [&](std::size_t j) {
      return !(std::string_view(key(j)) < std::string_view(key(k)));
    });
    sorted.insert(notSmaller, k);
  }
  return sorted;
}

std::vector<std::string> ModelOrder(const std::vector<Key>& found) {
  std::vector<std::string> names;
  for (std::size_t k : ModelPlaces(found)) names.push_back(found[k].first + found[k].second);
  return names;
}

// Sorts the keys as one run and gives the places in the found order of the
// entries it left, which tell equal keys apart.
std::vector<std::size_t> PlacesSortedByBrowser(const std::vector<Key>& found) {
  std::vector<BrowserEntry> run;
  for (std::size_t k = 0; k < found.size(); ++k)
    run.push_back({found[k].first, found[k].second, static_cast<uint16_t>(k), std::nullopt});
  SortRun(run, ByName);
  std::vector<std::size_t> places;
  for (const BrowserEntry& entry : run) places.push_back(entry.Attr);
  return places;
}

const std::string ParentName = "\x1E\x1E UP DI";
const std::string ParentExt = "R \x1E\x1E";

TEST(ListOrder, IsTheInsertionSortsOnAwkwardKeys) {
  const std::vector<std::vector<Key>> cases = {
      // a dot sorts before digits and letters, a prefix before its longer key
      {{"AB", ".TXT"}, {"A1", ".TXT"}, {"A", ".TXT"}, {"ABC", ".TXT"}, {"ABC", ""}, {"A", ""}},
      // bytes past 7Fh sort after ASCII, unsigned
      {{"\xE9T\xC9", ".ANS"}, {"ETE", ".ANS"}, {"\xFF", ""}, {"\x80", ".\x81"}, {"Z", ""}},
      // dot-files have an empty name part; blanks and symbols
      {{"", ".HID"}, {"", ".A"}, {"A B", ".C"}, {"A-B", ""}, {"A!", ""}, {"~1", ".X"}},
      // aliases beside the names they stand for
      {{"LONGNA~2", ".ANS"}, {"LONGNAME", ".ANS"}, {"LONGNA~1", ".ANS"}, {"LONGNA~", ".AN"}},
      // drive entries and the parent entry sort by their keys like any other
      {{"<-= C =-", ">"}, {ParentName, ParentExt}, {"<-= A =-", ">"}, {"ZDIR", ""}, {"0", ""}},
      // equal keys, which a directory never holds, stay in the model's order
      {{"SAME", ".X"}, {"B", ""}, {"SAME", ".X"}, {"A", ""}, {"SAME", ".X"}, {"SAME", ""}},
      // already in order, in reverse, a single entry
      {{"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}},
      {{"D", ""}, {"C", ""}, {"B", ""}, {"A", ""}},
      {{"ONLY", ".ONE"}},
  };
  for (const auto& found : cases) {
    EXPECT_EQ(PlacesSortedByBrowser(found), ModelPlaces(found)) << found.front().first;
  }
}

TEST(ListOrder, IsTheInsertionSortsOnRandomRuns) {
  std::mt19937 rng(16);
  // A small alphabet with the dot makes prefixes and equal keys common.
  const std::string letters = "AB.\xE9\x1E ";
  for (int run = 0; run < 200; ++run) {
    std::vector<Key> found(std::uniform_int_distribution<std::size_t>(1, 300)(rng));
    for (Key& key : found) {
      for (std::size_t n = std::uniform_int_distribution<std::size_t>(0, 4)(rng); n > 0; --n)
        key.first += letters[std::uniform_int_distribution<std::size_t>(0, 5)(rng)];
      if (rng() % 2) key.second = std::string(".") + letters[rng() % 2];
    }
    ASSERT_EQ(PlacesSortedByBrowser(found), ModelPlaces(found)) << "run " << run;
  }
}

// A scan of a folder with names that need aliases, case, code page letters,
// dot-files and bare names lists, in each run, the model's order of the
// names in the order DOS finds them.
TEST(ListOrder, OfAScanIsTheModelsForEachRun) {
  ScratchFolder folder{ScratchFolder::Entered};
  folder.Make({"zeta/", "Alpha/", "alpha beta/", ".git/", "B.D/", "b/", "read.me", "README",
               "Read Me.txt", "long file name.ans", "long file name.asc", "longfi~1.ans",
               "caf\xC3\xA9.ans", "CAFE.ANS", ".profile", "a.b.c", "1", "_x_", "x"});
  TestPc pc;
  dos::Runtime& dos = pc.Services.Dos();
  std::vector<Key> directories, files;
  dos::SearchRec found;
  for (dos.FindFirst(Here(pc) + "*.*", 0x37, found); dos.DosError() == 0; dos.FindNext(found)) {
    const std::string name = found.Name.Str();
    if (name == "." || name == "..") continue;
    const std::size_t dot = std::min(name.rfind('.'), name.size());
    (found.Attr & dos::Directory ? directories : files)
        .emplace_back(name.substr(0, dot), name.substr(dot));
  }
  ASSERT_EQ(directories.size(), 6u);
  ASSERT_EQ(files.size(), 13u);

  ScriptedBrowser browser(pc, "*.*", 40);
  browser.Browser.Browse(Here(pc));
  std::vector<std::string> expected = {ParentName + ParentExt};
  for (const std::string& name : ModelOrder(directories)) expected.push_back(name);
  for (const std::string& name : ModelOrder(files)) expected.push_back(name);
  expected.push_back("<-= A =->");
  expected.push_back("<-= C =->");
  EXPECT_EQ(browser.ListedNames(), expected);
}

// The browser lists folders, then files, each in the order it is given.
TEST(ListOrder, IsTheOneTheBrowserIsGivenForFoldersAndFilesApart) {
  ScratchFolder folder{ScratchFolder::Entered};
  folder.Make({"A/", "C/", "B/", "X.TXT", "Z.TXT", "Y.TXT"});
  TestPc pc;
  const ListOrder backwards = [](const BrowserEntry& a, const BrowserEntry& b) {
    return ByName(b, a);
  };
  ScriptedBrowser browser(pc, "*.*", 40, backwards);
  browser.Browser.Browse(Here(pc));
  EXPECT_EQ(browser.ListedNames(),
            (std::vector<std::string>{ParentName + ParentExt, "C", "B", "A", "Z.TXT", "Y.TXT",
                                      "X.TXT", "<-= A =->", "<-= C =->"}));
}

TEST(ListOrder, ByNameOrdersUnsignedBytesWithTheShorterPrefixFirst) {
  struct Case {
    std::vector<std::string_view> Found;
    std::vector<std::string> Sorted;
  };
  const Case cases[] = {
      {{"AB.TXT", "A1.TXT", "A.TXT"}, {"A.TXT", "A1.TXT", "AB.TXT"}},
      {{"ABC.TXT", "ABC"}, {"ABC", "ABC.TXT"}},
      {{"\x90.TXT", "Z.TXT", "A.TXT"}, {"A.TXT", "Z.TXT", "\x90.TXT"}},
      {{"E", "D", "C", "B", "A"}, {"A", "B", "C", "D", "E"}},
      {{"A", "B", "C"}, {"A", "B", "C"}},
      {{"ONLY"}, {"ONLY"}},
  };
  for (const Case& c : cases) {
    std::vector<BrowserEntry> run;
    for (std::string_view name : c.Found) {
      const std::size_t dot = std::min(name.rfind('.'), name.size());
      run.push_back({name.substr(0, dot), name.substr(dot), 0x20, std::nullopt});
    }
    SortRun(run, ByName);
    std::vector<std::string> sorted;
    for (const BrowserEntry& entry : run) sorted.push_back(entry.Name + entry.Ext);
    EXPECT_EQ(sorted, c.Sorted) << c.Found.front();
  }
}

// Where the list shows long names it is ordered by them as they read: the
// aliases of names that share a start follow the host's byte order, and a
// "~" sorts after letters, so the 8.3 order would scatter them.
TEST(ListOrder, ByNameFollowsTheLongNamesWhereTheyAreShown) {
  struct Case {
    std::vector<std::pair<std::string_view, std::string>> Found;  // alias, long name
    std::vector<std::string> Sorted;                              // aliases
  };
  const Case cases[] = {
      {{{"UNGENA~1.ANS", "Ungenannte B.ans"},
        {"UNGENA~2.ANS", "ungenannte a.ans"},
        {"UNGENAU.ANS", "Ungenau.ans"}},
       {"UNGENA~2.ANS", "UNGENA~1.ANS", "UNGENAU.ANS"}},
      // names equal but for case go by their aliases
      {{{"ACID~1.ANS", "Acid.ans"}, {"ACID.ANS", "acid.ans"}}, {"ACID.ANS", "ACID~1.ANS"}},
      // an entry the host gave no long name to goes by its 8.3 name
      {{{"ZEBRA.ANS", "zebra.ans"}, {"MIDDLE.TXT", ""}, {"APPLEP~1.ANS", "apple pie.ans"}},
       {"APPLEP~1.ANS", "MIDDLE.TXT", "ZEBRA.ANS"}},
  };
  for (const Case& c : cases) {
    std::vector<BrowserEntry> withLong, without;
    for (const auto& [alias, longName] : c.Found) {
      const std::size_t dot = std::min(alias.rfind('.'), alias.size());
      withLong.push_back({alias.substr(0, dot), alias.substr(dot), 0x20, std::nullopt});
      without.push_back(withLong.back());
      withLong.back().LongName = longName;
    }
    SortRun(withLong, ByName);
    SortRun(without, ByName);
    std::vector<std::string> sorted, shortSorted, aliases;
    for (const BrowserEntry& entry : withLong) sorted.push_back(entry.Name + entry.Ext);
    for (const BrowserEntry& entry : without) shortSorted.push_back(entry.Name + entry.Ext);
    for (const auto& [alias, longName] : c.Found) aliases.emplace_back(alias);
    std::ranges::sort(aliases);
    EXPECT_EQ(sorted, c.Sorted) << c.Found.front().first;
    EXPECT_EQ(shortSorted, aliases) << "without long names, the 8.3 order";
  }
}

}  // namespace
