/*
 * Checks what a browser lists and draws when it is first shown. A ScriptedBrowser stands in for
 * the screen and the keyboard: Browse runs the list, and the tests then read the recorded
 * drawings.
 */
#include <string>

#include <gtest/gtest.h>

#include "browser/ScriptedBrowser.h"
#include "pc/Dos.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

TEST(BrowserConstruction, AnEmptyMaskListsEveryFile) {
  ScratchFolder folder{ScratchFolder::Entered};
  // C has no extension and must be listed too, so the mask \*.\* is not taken to require a dot.
  folder.Make({"A.TXT", "B.ANS", "C"});
  TestPc pc;
  ScriptedBrowser browser(pc, "");
  browser.Browser.Browse(Here(pc));
  EXPECT_EQ(browser.Browser.Mask(), "*.*");
  EXPECT_EQ(browser.ListedNames(),
            (std::vector<std::string>{"\x1E\x1E UP DIR \x1E\x1E", "A.TXT", "B.ANS", "C",
                                      "<-= A =->", "<-= C =->"}));
}

// A always, B never; C and the others when their volume-label search
// answers: a drive without a label reports 18 and stays out.
TEST(BrowserConstruction, ListsTheDrivesFromCToZThatHaveAVolumeLabel) {
  ScratchFolder folder{ScratchFolder::Entered};
  folder.Make({"LABELLED/", "BARE/"});
  TestPc pc;
  // D has no label and must stay out. B gets one below and must stay out all the same.
  pc.Machine.dos().MapDrive('D', (folder.Root() / "BARE").string());
  pc.Machine.dos().MapDrive('E', (folder.Root() / "LABELLED").string(), "ART");
  pc.Machine.dos().MapDrive('B', (folder.Root() / "LABELLED").string(), "FLOPPY");
  ScriptedBrowser browser(pc, "*.*", 20);
  browser.Browser.Browse(Here(pc));
  std::vector<std::string> drives;
  for (const BrowserEntry& entry : browser.Drawings.at(0).Entries)
    if (entry.Attr & AttrDrive) drives.push_back(entry.Name + entry.Ext);
  EXPECT_EQ(drives, (std::vector<std::string>{"<-= A =->", "<-= C =->", "<-= E =->"}));
}

TEST(BrowserConstruction, DrawsTheWindowWithTheCurrentEntryAndItsPlaceInTheList) {
  ScratchFolder folder{ScratchFolder::Entered};
  folder.Make({"A.TXT", "B.TXT", "C.TXT"});
  TestPc pc;
  ScriptedBrowser browser(pc, "*.*", 3);
  // The command is queued before Browse, which plays it; hence two drawings, the first list and
  // the one after the move.
  browser.Run({BrowserCommand::CmdDown});
  browser.Browser.Browse(Here(pc));
  ASSERT_EQ(browser.Drawings.size(), 2u);
  const ScriptedBrowser::Drawing& moved = browser.Drawings[1];
  EXPECT_EQ(moved.Rows, (std::vector<std::string>{"\x1E\x1E UP DIR \x1E\x1E", "A.TXT", "B.TXT"}));
  // Rows and places count from 1: the parent is 1, so one step down lands on A.TXT at 2.
  EXPECT_EQ(moved.CurrentRow, 2);
  EXPECT_EQ(moved.Index, 2);
  EXPECT_EQ(moved.Count, 6);  // parent, three files, drives A and C
}

}  // namespace
