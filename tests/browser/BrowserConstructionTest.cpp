/*
 * Checks a browser as its constructor leaves it, the drives found while it is constructed, and the
 * walk over the entries in its window. The walk hands out one entry per call until it returns
 * false, and that last call also rewinds it for the next walk.
 */
#include <string>

#include <gtest/gtest.h>

#include "browser/ScriptedBrowser.h"
#include "pc/Dos.h"
#include "platform/Dos.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

using enum BrowserCommand;
using enum DrawMode;

TEST(BrowserConstruction, SetsTheFieldsAndAnEmptyMaskMeansEverything) {
  TestPc pc;
  ScriptedBrowser empty("", 3, 9);
  EXPECT_EQ(empty.Mask.Str(), "*.*");
  EXPECT_EQ(empty.Options, 3);
  EXPECT_EQ(empty.PageRows, 9);
  EXPECT_EQ(empty.Path.Str(), "");
  EXPECT_EQ(empty.EntryCount, 0);
  EXPECT_EQ(empty.Head, nullptr);
  EXPECT_EQ(empty.PickedList, nullptr);
  ScriptedBrowser art("*.ans");
  EXPECT_EQ(art.Mask.Str(), "*.ans");
}

TEST(BrowserConstruction, ProbesDrivesCToZForAVolumeLabel) {
  ScratchFolder folder{ScratchFolder::Entered};
  folder.Make({"LABELLED/", "BARE/"});
  TestPc pc;
  // Mapped before the browser exists, because the constructor does the probing.
  pc.Machine.dos().MapDrive('D', (folder.Root() / "BARE").string());
  pc.Machine.dos().MapDrive('E', (folder.Root() / "LABELLED").string(), "ART");
  pc.Machine.dos().MapDrive('B', (folder.Root() / "LABELLED").string(), "FLOPPY");
  ScriptedBrowser browser;
  // A always, B never; C has a label; D has none (18) and stays out.
  EXPECT_EQ(browser.DriveMask, (1u << 0) | (1u << 2) | (1u << 4));
}

TEST(BrowserConstruction, NextVisibleWalksTheWindowAndRewinds) {
  ScratchFolder folder{ScratchFolder::Entered};
  folder.Make({"A.TXT", "B.TXT", "C.TXT"});
  TestPc pc;
  // Three rows for a list of five entries, so the walk must stop at the window's end, not the
  // list's.
  ScriptedBrowser browser("*.*", 0, 3);
  browser.DriveMask = 1;
  browser.Path = dos::GetDir(0).Str() + "\\";
  browser.Rescan();
  // Moves the current entry directly, past the parent to A.TXT.
  browser.CurrentEntry = browser.Head->Next;
  for (int walk = 0; walk < 2; ++walk) {
    std::vector<std::string> names;
    std::vector<bool> current;
    PString<8> name;
    PString<4> ext;
    uint16_t attr = 1;
    bool isCurrent = false;
    void* description = nullptr;
    while (browser.NextVisible(name, ext, attr, isCurrent, description)) {
      names.push_back(name + ext);
      current.push_back(isCurrent);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"\x1E\x1E UP DIR \x1E\x1E", "A.TXT", "B.TXT"}));
    EXPECT_EQ(current, (std::vector<bool>{false, true, false}));
    // The call that returns false also clears what it hands out, so nothing of B.TXT is left over.
    EXPECT_EQ(name.Str(), "");
    EXPECT_EQ(ext.Str(), "");
    EXPECT_EQ(attr, 0);
    EXPECT_EQ(description, nullptr);
  }
  uint16_t count = 0, index = 0;
  browser.GetPosition(count, index);
  // The parent, three files and drive A.
  EXPECT_EQ(count, 5);
  // Still the first place, as the scan left it: setting CurrentEntry above doesn't move the index.
  EXPECT_EQ(index, 1);
}

}  // namespace
