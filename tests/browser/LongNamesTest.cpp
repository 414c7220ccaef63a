// The host's long names beside the 8.3 aliases: names that share an alias's
// start are told apart, and the type-ahead and the filter find them.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "browser/ScriptedBrowser.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

using enum BrowserCommand;

struct LongNames : testing::Test {
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  ScriptedBrowser browser{pc, "*.*", 20};

  LongNames() {
    folder.Make({"Ungenannte Skizze 1.ans", "Ungenannte Skizze 2.ans", "Ungenannte Skizze 3.ans",
                 "Ungenau.ans", "PLAIN.ANS", "Folder With Spaces/", "café.ans"});
  }
  // The long name of every entry the first drawing showed, by its 8.3 name.
  std::map<std::string, std::string> Listed() const {
    std::map<std::string, std::string> names;
    for (const BrowserEntry& entry : browser.Drawings.at(0).Entries)
      names[entry.Name + entry.Ext] = entry.LongName;
    return names;
  }
  std::string Current() const {
    const ScriptedBrowser::Drawing& last = browser.Drawings.back();
    return last.Entries.at(static_cast<std::size_t>(last.CurrentRow - 1)).LongName;
  }
};

TEST_F(LongNames, EachAliasCarriesItsOwnHostNameAndTheWindowTheFolder) {
  browser.Browser.ShowLongNames(true);
  browser.Browser.Browse(Here(pc));
  const std::map<std::string, std::string> listed = Listed();
  // The aliases follow the host names' order.
  EXPECT_EQ(listed.at("UNGENA~1.ANS"), "Ungenannte Skizze 1.ans");
  EXPECT_EQ(listed.at("UNGENA~2.ANS"), "Ungenannte Skizze 2.ans");
  EXPECT_EQ(listed.at("UNGENA~3.ANS"), "Ungenannte Skizze 3.ans");
  EXPECT_EQ(listed.at("FOLDER~1"), "Folder With Spaces");
  EXPECT_EQ(listed.at("PLAIN.ANS"), "PLAIN.ANS");
  EXPECT_EQ(listed.at("CAF\x90.ANS"), "caf\x82.ans");  // in code page 437, as the screen spells it
  EXPECT_EQ(listed.at("<-= C =->"), "") << "made-up entries keep their own text";
  EXPECT_EQ(browser.Drawings.at(0).HostPath, folder.Path());
  // Ordered by the names shown, where "UNGENAU" would come before "UNGENA~1".
  std::vector<std::string> order;
  for (const BrowserEntry& entry : browser.Drawings.at(0).Entries) order.push_back(entry.LongName);
  EXPECT_EQ(order, (std::vector<std::string>{"", "Folder With Spaces", "caf\x82.ans", "PLAIN.ANS",
                                             "Ungenannte Skizze 1.ans", "Ungenannte Skizze 2.ans",
                                             "Ungenannte Skizze 3.ans", "Ungenau.ans", "", ""}));
}

TEST_F(LongNames, OffByDefault) {
  browser.Browser.Browse(Here(pc));
  for (const auto& [name, longName] : Listed()) EXPECT_EQ(longName, "") << name;
  const std::vector<std::string> rows = browser.ListedNames();
  EXPECT_LT(std::ranges::find(rows, "UNGENAU.ANS"), std::ranges::find(rows, "UNGENA~1.ANS"));
  EXPECT_EQ(browser.Drawings.at(0).HostPath, "");
}

TEST_F(LongNames, TheTypeAheadAndTheFilterMatchTheLongName) {
  browser.Browser.ShowLongNames(true);
  std::vector<std::string> current, shown;
  const auto then = [&](std::function<void(FileBrowser&)> act) {
    browser.Steps.push_back({{CmdNone, 0}, [act](ScriptedBrowser& b) { act(b.Browser); }});
    browser.Steps.push_back({{CmdNone, 0}, [&](ScriptedBrowser&) {
                               current.push_back(Current());
                               std::string names;
                               for (const BrowserEntry& e : browser.Drawings.back().Entries)
                                 names += e.LongName + "|";
                               shown.push_back(names);
                             }});
  };
  then([](FileBrowser& b) { b.FindPrefix("ungenannte skizze 2", false); });
  then([](FileBrowser& b) { b.SetFilter("SKIZZE 3"); });
  browser.Browser.Browse(Here(pc));
  ASSERT_EQ(current.size(), 2u);
  EXPECT_EQ(current[0], "Ungenannte Skizze 2.ans");
  // The parent entry and the drives A and C stay, without long names.
  EXPECT_EQ(shown[1], "|Ungenannte Skizze 3.ans|||");
}

}  // namespace
