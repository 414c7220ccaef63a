// Narrowing the list to the entries that contain a text, and moving the bar
// to the next entry whose name or title starts with a typed text.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "browser/ScriptedBrowser.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

using enum BrowserCommand;

const std::string Parent = "\x1E\x1E UP DIR \x1E\x1E";

// A browser whose *.ANS files carry a record: title, author and group
// named after the file, so each field can be matched on its own.
struct RecordedBrowser : ScriptedBrowser {
  using ScriptedBrowser::ScriptedBrowser;
  std::optional<SauceInfo> Describe(std::string_view fullName) override {
    const std::string_view name = fullName.substr(fullName.rfind('\\') + 1);
    if (!name.ends_with(".ANS")) return std::nullopt;
    const std::string base(name.substr(0, name.find('.')));
    SauceInfo info;
    info.Title = "  Title of " + base;
    info.Author = "by " + base + "-author";
    info.Group = base + "-group";
    return info;
  }
};

struct Narrowing : testing::Test {
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  RecordedBrowser browser{pc, "*.*", 4};

  void Then(std::function<void(FileBrowser&)> act) {
    browser.Steps.push_back({{CmdNone, 0}, [act](ScriptedBrowser& b) { act(b.Browser); }});
  }
  std::vector<std::string> Shown() const { return browser.Drawings.back().Rows; }
  std::string Current() const {
    const ScriptedBrowser::Drawing& last = browser.Drawings.back();
    return last.Rows.at(static_cast<std::size_t>(last.CurrentRow - 1));
  }
};

TEST_F(Narrowing, FilterMatchesEachFieldInAnyCaseAndKeepsTheMadeUpEntries) {
  folder.Make({"SUB/", "RED.ANS", "BLUE.ANS", "NOTE.TXT"});
  RecordedBrowser tall{pc, "*.*", 40};
  struct Case {
    std::string Text;
    std::vector<std::string> Files;
  };
  const Case cases[] = {
      {"red", {"RED.ANS"}},          // the name
      {"e.an", {"BLUE.ANS"}},        // across the name's dot
      {"TITLE OF b", {"BLUE.ANS"}},  // the title
      {"d-AUTHOR", {"RED.ANS"}},     // the author
      {"-group", {"BLUE.ANS", "RED.ANS"}},
      {"sub", {"SUB"}},  // a folder by its name
      {"nothing", {}},
  };
  for (const Case& c : cases)
    tall.Steps.push_back({{CmdNone, 0}, [&c](ScriptedBrowser& b) { b.Browser.SetFilter(c.Text); }});
  tall.Browser.Browse(Here(pc));
  ASSERT_EQ(tall.Drawings.size(), std::size(cases) + 1);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    std::vector<std::string> expected = cases[k].Files;
    expected.insert(expected.begin(), Parent);
    expected.insert(expected.end(), {"<-= A =->", "<-= C =->"});
    EXPECT_EQ(tall.Drawings[k + 1].Rows, expected) << cases[k].Text;
    EXPECT_EQ(tall.Drawings[k + 1].Filter, cases[k].Text);
    EXPECT_EQ(tall.Drawings[k + 1].Count, expected.size());
  }
}

// The commands work on what is shown: End goes to the last shown entry and
// Enter opens the entry under the bar, not the one the whole list has there.
TEST_F(Narrowing, CommandsWorkOnTheShownEntriesAndAnotherFolderShowsAll) {
  folder.Make({"AAA/", "AAA/INNER.ANS", "BBB/", "CCC.ANS"});
  Then([](FileBrowser& b) { b.SetFilter("bbb"); });
  browser.Run({CmdDown, CmdOpen});
  browser.Browser.Browse(Here(pc));
  EXPECT_EQ(browser.Drawings.back().Path, Here(pc) + "BBB\\");
  EXPECT_EQ(browser.Drawings.back().Filter, "");
  EXPECT_EQ(Shown(), (std::vector<std::string>{Parent, "<-= A =->", "<-= C =->"}));
}

TEST_F(Narrowing, FindMovesToTheNextStartAndScrollsTheWindow) {
  folder.Make({"APPLE.TXT", "AVOCADO.TXT", "BANANA.TXT", "CHERRY.ANS", "DATE.TXT", "GRAPE.TXT"});
  // Parent, APPLE, AVOCADO, BANANA, CHERRY, DATE, GRAPE, drives: a window of four.
  struct Step {
    std::string Prefix;
    bool IncludeCurrent;
    std::string Current;
  };
  const Step steps[] = {
      {"a", false, "APPLE.TXT"},           {"a", false, "AVOCADO.TXT"}, {"a", false, "APPLE.TXT"},
      {"av", true, "AVOCADO.TXT"},         {"ap", true, "APPLE.TXT"},   {"g", false, "GRAPE.TXT"},
      {"title of c", false, "CHERRY.ANS"},  // by the title, its padding left aside
      {"grape.t", false, "GRAPE.TXT"},
  };
  for (const Step& s : steps)
    Then([&s](FileBrowser& b) { b.FindPrefix(s.Prefix, s.IncludeCurrent); });
  Then([](FileBrowser& b) { b.FindPrefix("x", false); });  // nothing starts so: nothing moves
  browser.Browser.Browse(Here(pc));
  ASSERT_EQ(browser.Drawings.size(), std::size(steps) + 1);
  for (std::size_t k = 0; k < std::size(steps); ++k) {
    const ScriptedBrowser::Drawing& d = browser.Drawings[k + 1];
    EXPECT_EQ(d.Rows.at(static_cast<std::size_t>(d.CurrentRow - 1)), steps[k].Current)
        << k << ' ' << steps[k].Prefix;
  }
  EXPECT_EQ(browser.Drawings[6].Rows.back(), "GRAPE.TXT");  // scrolled down to it
  EXPECT_EQ(browser.Drawings[6].Index, 7u);
}

}  // namespace
