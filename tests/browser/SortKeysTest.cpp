// The orders the list can be put in: each key's field compared without
// regard to case or padding, entries without it last, ties by name; and in
// the browser, folders still before files with the made-up entries in place.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "browser/ListOrder.h"
#include "browser/ScriptedBrowser.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

using enum BrowserCommand;

BrowserEntry Described(std::string_view name, std::string_view title, std::string_view author,
                       std::string_view group, std::string_view date, uint32_t size) {
  SauceInfo info;
  info.Title = title;
  info.Author = author;
  info.Group = group;
  info.Date = date;
  return {name, ".ANS", 0, info, size};
}

// Bob and bob, ACiD and "  acid" are equal keys; a blank title counts as
// none; C has no record at all.
std::vector<BrowserEntry> Table() {
  return {
      Described("A", "Zebra", "bob", "", "19960101", 300),
      Described("B", "apple", "Bob", "ACiD", "19951231", 100),
      {"C", ".TXT", 0, std::nullopt, 200},
      Described("D", "  ", std::string_view("  amy\0\0", 7), "  acid", "19940101", 100),
  };
}

std::string Sorted(SortKey key, bool reversed) {
  std::vector<BrowserEntry> entries = Table();
  std::stable_sort(entries.begin(), entries.end(), OrderBy(key, reversed));
  std::string names;
  for (const BrowserEntry& entry : entries) names += entry.Name.Str();
  return names;
}

TEST(SortKeys, OrderByFieldWithMissingOnesLastAndTiesByName) {
  struct Case {
    SortKey Key;
    bool Reversed;
    std::string Names;
  };
  const Case cases[] = {
      {SortKey::Name, false, "ABCD"},   {SortKey::Title, false, "BACD"},
      {SortKey::Author, false, "DABC"}, {SortKey::Group, false, "BDAC"},
      {SortKey::Date, false, "DBAC"},   {SortKey::Size, false, "BDCA"},
      {SortKey::Name, true, "DCBA"},    {SortKey::Author, true, "CBAD"},
      {SortKey::Size, true, "ACDB"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Sorted(c.Key, c.Reversed), c.Names) << SortKeyName(c.Key) << ' ' << c.Reversed;
}

TEST(SortKeys, CycleThroughEveryKeyBackToName) {
  std::string names;
  SortKey key = SortKey::Name;
  for (int k = 0; k < SortKeyCount; ++k) {
    key = NextSortKey(key);
    names += std::string(SortKeyName(key)) + ' ';
  }
  EXPECT_EQ(names, "title author group date size name ");
}

// A browser whose files are described from a table: the title is what the
// table gives, so files can be set apart by it.
struct TitledBrowser : ScriptedBrowser {
  using ScriptedBrowser::ScriptedBrowser;
  std::optional<SauceInfo> Describe(std::string_view fullName) override {
    const std::string name(fullName.substr(fullName.rfind('\\') + 1));
    if (!Titles.contains(name)) return std::nullopt;
    SauceInfo info;
    info.Title = Titles.at(name);
    return info;
  }
  std::map<std::string, std::string> Titles;
};

struct Reordering : testing::Test {
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  TitledBrowser browser{pc, "*.*", 40};

  void Then(std::function<void(FileBrowser&)> act) {
    browser.Steps.push_back({{CmdNone, 0}, [act](ScriptedBrowser& b) { act(b.Browser); }});
  }
};

TEST_F(Reordering, KeepsFoldersFirstAndTheMadeUpEntriesInPlace) {
  folder.Make({"ZDIR/", "ADIR/", "BIG.ANS", "MID.ANS", "SMALL.ANS"});
  folder.Write("BIG.ANS", std::string(300, 'x'));
  folder.Write("MID.ANS", std::string(200, 'x'));
  folder.Write("SMALL.ANS", std::string(100, 'x'));
  browser.Titles = {{"BIG.ANS", "b"}, {"MID.ANS", "c"}, {"SMALL.ANS", "a"}};
  Then([](FileBrowser& b) { b.CycleOrder(); });  // title
  Then([](FileBrowser& b) { b.ReverseOrder(); });
  for (int k = 0; k < 4; ++k) Then([](FileBrowser& b) { b.CycleOrder(); });  // to size
  browser.Browser.Browse(Here(pc));

  const std::string parent = "\x1E\x1E UP DIR \x1E\x1E";
  const auto rows = [&](std::vector<std::string> middle) {
    middle.insert(middle.begin(), parent);
    middle.insert(middle.end(), {"<-= A =->", "<-= C =->"});
    return middle;
  };
  ASSERT_EQ(browser.Drawings.size(), 7u);
  EXPECT_EQ(browser.Drawings[1].Rows,
            rows({"ADIR", "ZDIR", "SMALL.ANS", "BIG.ANS", "MID.ANS"}));  // titles a, b, c
  EXPECT_EQ(browser.Drawings[1].Order, SortKey::Title);
  EXPECT_EQ(browser.Drawings[2].Rows, rows({"ZDIR", "ADIR", "MID.ANS", "BIG.ANS", "SMALL.ANS"}));
  EXPECT_TRUE(browser.Drawings[2].Reversed);
  EXPECT_EQ(browser.Drawings[6].Order, SortKey::Size);
  EXPECT_EQ(browser.Drawings[6].Rows, rows({"ZDIR", "ADIR", "BIG.ANS", "MID.ANS", "SMALL.ANS"}));
  EXPECT_EQ(browser.Drawings[6].CurrentRow, 1);
}

// The order chosen holds for the next folder, which is described before it
// is sorted by its titles.
TEST_F(Reordering, HoldsForTheNextFolderListed) {
  folder.Make({"SUB/", "SUB/X.ANS", "SUB/Y.ANS"});
  browser.Titles = {{"X.ANS", "zz"}, {"Y.ANS", "aa"}};
  Then([](FileBrowser& b) { b.CycleOrder(); });
  browser.Run({CmdDown, CmdOpen});
  browser.Browser.Browse(Here(pc));
  EXPECT_EQ(browser.Drawings.back().Rows.at(1), "Y.ANS");
  EXPECT_EQ(browser.Drawings.back().Rows.at(2), "X.ANS");
}

}  // namespace
