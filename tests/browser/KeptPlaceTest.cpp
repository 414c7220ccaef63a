#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "browser/ScriptedBrowser.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

using enum BrowserCommand;

constexpr const char* ParentEntry = "\x1E\x1E UP DIR \x1E\x1E";

// A window of four rows over the parent, SUB, eight files and drives A and
// C: twelve entries.
struct KeptPlace : testing::Test {
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  ScriptedBrowser browser{pc, "*.*", 4};
  KeptPlace() {
    folder.Make(
        {"SUB/INNER.TXT", "A.TXT", "B.TXT", "C.TXT", "D.TXT", "E.TXT", "F.ANS", "G.ANS", "H.ANS"});
  }
  // The current entry of the last drawing, and its window row (1-based).
  std::pair<std::string, int> Bar() const {
    const ScriptedBrowser::Drawing& last = browser.Drawings.back();
    return {last.Rows.at(static_cast<std::size_t>(last.CurrentRow - 1)), last.CurrentRow};
  }
  void Repeat(BrowserCommand command, int times) {
    for (int i = 0; i < times; ++i) browser.Run({command});
  }
};

TEST_F(KeptPlace, LeavingAFolderComesBackOnItOnlyWhereThePlaceIsKept) {
  for (const bool keep : {false, true}) {
    browser.Browser.KeepPlace(keep);
    browser.Run({CmdDown, CmdOpen, CmdOpen});  // into SUB and out through its parent entry
    browser.Browser.Browse(Here(pc));
    EXPECT_EQ(browser.Drawings.back().Path, Here(pc));
    // The parent entry was on the top row of SUB's window, so SUB comes back there.
    const std::pair<std::string, int> expected{keep ? "SUB" : ParentEntry, 1};
    EXPECT_EQ(Bar(), expected) << keep;
  }
}

TEST_F(KeptPlace, AMaskChangeKeepsTheEntryWhereItIsStillListed) {
  struct Case {
    bool Keep;
    int Downs;  // from the top, before the mask changes to *.ANS
    std::pair<std::string, int> Bar;
  };
  const Case cases[] = {
      {true, 8, {"G.ANS", 4}},      // G stays, and in its window row
      {true, 1, {"SUB", 2}},        // folders stay whatever the mask
      {true, 3, {ParentEntry, 1}},  // B.TXT is gone: the top
      {false, 8, {ParentEntry, 1}},
  };
  for (const Case& c : cases) {
    ScriptedBrowser masked{pc, "*.*", 4};
    masked.Browser.KeepPlace(c.Keep);
    for (int i = 0; i < c.Downs; ++i) masked.Run({CmdDown});
    masked.Steps.push_back({{CmdNone, 0}, [](ScriptedBrowser& b) { b.Browser.SetMask("*.ANS"); }});
    masked.Browser.Browse(Here(pc));
    const ScriptedBrowser::Drawing& last = masked.Drawings.back();
    EXPECT_EQ(last.Rows.at(static_cast<std::size_t>(last.CurrentRow - 1)), c.Bar.first)
        << c.Keep << " after " << c.Downs;
    EXPECT_EQ(last.CurrentRow, c.Bar.second) << c.Keep << " after " << c.Downs;
  }
}

// The entry the view showed last, with the window as the listing ended where
// the list lets it: near the end the window stays full.
TEST_F(KeptPlace, TheNextListingStartsOnTheEntryNamed) {
  struct Case {
    int Downs;
    std::string Name;
    std::pair<std::string, int> Bar;
    uint16_t Index;
  };
  const Case cases[] = {
      {5, "D.TXT", {"D.TXT", 4}, 6},
      {5, "A.TXT", {"A.TXT", 3}, 3},  // the window cannot keep row 4 above the list's start
      {2, "<-= C =->", {"<-= C =->", 4}, 12},  // nor run past the list's end
      {5, "NONE.TXT", {ParentEntry, 1}, 1},
  };
  for (const Case& c : cases) {
    Repeat(CmdDown, c.Downs);
    browser.Browser.Browse(Here(pc));
    browser.Drawings.clear();
    browser.Browser.PlaceOn(c.Name);
    browser.Browser.Browse(Here(pc));
    EXPECT_EQ(Bar(), c.Bar) << c.Name;
    EXPECT_EQ(browser.Drawings.front().Index, c.Index) << c.Name;
    browser.Drawings.clear();
    browser.Browser.Browse(Here(pc));  // the name counts for one listing only
    EXPECT_EQ(browser.Drawings.front().Index, 1) << c.Name;
  }
}

// Folders, drives and the parent entry are left out; a survey lists the
// same without drawing, reading a command or keeping heap memory.
TEST_F(KeptPlace, TheListedFilesAreTheFilesInTheListsOrder) {
  const auto names = [](const FileBrowser& b) {
    std::vector<std::string> listed;
    for (const auto& name : b.ListedFiles()) listed.push_back(name.Str());
    return listed;
  };
  const std::vector<std::string> ans = {"F.ANS", "G.ANS", "H.ANS"};
  browser.Steps.push_back({{CmdNone, 0}, [](ScriptedBrowser& b) { b.Browser.SetMask("*.ANS"); }});
  browser.Browser.Browse(Here(pc));
  EXPECT_EQ(names(browser.Browser), ans);

  ScriptedBrowser surveyed{pc, "*.ANS", 4};
  const uint32_t freeBefore = pc.Services.Dos().MaxAvail();
  surveyed.Run({CmdDown});
  surveyed.Browser.Survey(Here(pc) + "SUB\\..");
  EXPECT_EQ(names(surveyed.Browser), ans);
  EXPECT_EQ(surveyed.Browser.Path().Str(), Here(pc));
  EXPECT_TRUE(surveyed.Drawings.empty());
  EXPECT_EQ(surveyed.Steps.size(), 1u);
  EXPECT_EQ(pc.Services.Dos().MaxAvail(), freeBefore);
}

}  // namespace
