/*
 * Drives the browser's command loop with scripted commands and checks what it asked its host to
 * draw, which path it ended on and what it picked. A fixture fills a scratch folder, a test queues
 * steps in a ScriptedBrowser, and Browse takes them one at a time through NextCommand until an
 * entry is picked or the empty queue cancels. The recorded drawings are then read by position: the
 * first is the opening list, and later ones follow the commands that led to a redraw. Where a
 * TestPc is used, the folder is entered before the machine is made, so that the machine's current
 * directory is the folder under test.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "browser/ScriptedBrowser.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

using enum BrowserCommand;
using enum DrawMode;

// A hex escape takes in any hex digits that follow it, so the blank after each pair of \x1E also
// ends the escape.
const std::string ParentEntry = "\x1E\x1E UP DIR \x1E\x1E";

// A folder of 17 files which, with the parent entry and drives A and C,
// lists as 20 entries: 1 is the parent, 2 to 18 are F01.TXT to F17.TXT, 19
// and 20 are the drives.
struct TwentyEntries : testing::Test {
  // Members are built in this order, and it matters: the folder has to be the working directory
  // before pc starts. The files are written last, in the constructor's body, so the tests rely on
  // Browse reading the folder when it is called.
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  ScriptedBrowser browser{pc};

  TwentyEntries() {
    for (int i = 1; i <= 17; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "F%02d.TXT", i);
      folder.Write(name, "");
    }
  }
  // Takes a 1-based list position. The parent entry comes first, so a file's number is one less
  // than its position: 2 gives F01.TXT and 18 gives F17.TXT. The two-digit numbers make the order
  // by name the numeric order too.
  static std::string EntryName(int index) {
    if (index == 1) return ParentEntry;
    if (index == 19) return "<-= A =->";
    if (index == 20) return "<-= C =->";
    char name[24];
    std::snprintf(name, sizeof name, "F%02d.TXT", index - 1);
    return name;
  }
  // Both ends are included: Window(12, 20) is F11.TXT to F17.TXT and then the two drives, nine
  // rows in all.
  static std::vector<std::string> Window(int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) names.push_back(EntryName(i));
    return names;
  }
};

// The steps to run from a fresh Browse, and what the last drawing after them must show. Index is
// the current entry's place in the whole list, CurrentRow its place in the window, so Index is
// First + CurrentRow - 1.
struct MoveCase {
  const char* What;
  std::vector<ScriptedBrowser::Step> Steps;
  DrawMode Mode;
  uint16_t Index;
  int First, Last;  // window, as list positions
  int CurrentRow;
};

// Plain commands with no row argument and nothing to run beforehand; steps that need a row, such
// as clicks, are written out in the table.
std::vector<ScriptedBrowser::Step> Cmds(std::initializer_list<BrowserCommand> cmds) {
  std::vector<ScriptedBrowser::Step> steps;
  for (BrowserCommand cmd : cmds) steps.push_back({{cmd, 0}, {}});
  return steps;
}

TEST_F(TwentyEntries, EveryMovementAtBothEndsOfTheList) {
  const BrowserCommand D = CmdDown, U = CmdUp, SD = CmdScrollDown, PU = CmdPageUp, PD = CmdPageDown;
  // Paging moves window and current entry together by up to nine, less near an end. From 1 to 9, a
  // page down gives 10 to 18, the next can move by two only, to 12 to 20, and a third, with the
  // window stuck, puts the bar on entry 20. "page up by fewer" starts at window 4 to 12 with entry
  // 9 current, so it moves three, to entry 6, still in row 6. Clicks outside the window are taken
  // as its first or last row.
  const MoveCase cases[] = {
      {"start", {}, DrawAll, 1, 1, 9, 1},
      {"last", Cmds({CmdLast}), DrawAll, 20, 12, 20, 9},
      {"first after last", Cmds({CmdLast, CmdFirst}), DrawAll, 1, 1, 9, 1},
      {"up at the first entry", Cmds({U}), DrawAll, 1, 1, 9, 1},
      {"down at the last entry", Cmds({CmdLast, D}), DrawAll, 20, 12, 20, 9},
      {"down to the last row", Cmds({D, D, D, D, D, D, D, D}), DrawAll, 9, 1, 9, 9},
      {"down past the last row", Cmds({D, D, D, D, D, D, D, D, D}), DrawAll, 10, 2, 10, 9},
      {"up past the first row", Cmds({SD, U}), DrawAll, 1, 1, 9, 1},
      {"scroll up at the start", Cmds({CmdScrollUp}), DrawNone, 1, 1, 9, 1},
      {"scroll down", Cmds({SD}), DrawScrollDown, 2, 2, 10, 1},
      {"scroll up", Cmds({SD, SD, CmdScrollUp}), DrawScrollUp, 2, 2, 10, 1},
      {"scroll down at the end", Cmds({CmdLast, U, SD}), DrawNone, 19, 12, 20, 8},
      {"page down", Cmds({PD}), DrawPageDown, 10, 10, 18, 1},
      {"page down by fewer", Cmds({PD, PD}), DrawPageDown, 12, 12, 20, 1},
      {"page down at the end", Cmds({PD, PD, PD}), DrawAll, 20, 12, 20, 9},
      {"page down at the end again", Cmds({PD, PD, PD, PD}), DrawNone, 20, 12, 20, 9},
      {"page up at the start", Cmds({PU}), DrawNone, 1, 1, 9, 1},
      {"page up at the start, below the top", Cmds({D, D, PU}), DrawAll, 1, 1, 9, 1},
      {"page up at the start again", Cmds({D, D, PU, PU}), DrawNone, 1, 1, 9, 1},
      {"page up by fewer", Cmds({D, D, D, D, D, SD, SD, SD, PU}), DrawPageUp, 6, 1, 9, 6},
      {"page up", Cmds({PD, PD, D, PU}), DrawPageUp, 4, 3, 11, 2},
      {"click a row", {{{CmdClickRow, 5}, {}}}, DrawAll, 5, 1, 9, 5},
      {"click after a scroll",
       {{{SD, 0}, {}}, {{SD, 0}, {}}, {{CmdClickRow, 9}, {}}},
       DrawAll,
       11,
       3,
       11,
       9},
      {"click above the window",
       {{{D, 0}, {}}, {{D, 0}, {}}, {{CmdClickRow, -3}, {}}},
       DrawAll,
       1,
       1,
       9,
       1},
      {"click below the window", {{{CmdClickRow, 99}, {}}}, DrawAll, 9, 1, 9, 9},
  };
  for (const MoveCase& c : cases) {
    // One browser serves all the cases, so the old drawings must go, or back() could show an
    // earlier case's result. Each Browse starts again at the first entry.
    browser.Drawings.clear();
    browser.Steps.assign(c.Steps.begin(), c.Steps.end());
    // No case picks anything: the queue runs out, NextCommand answers with a cancel, and Browse
    // returns nothing.
    EXPECT_FALSE(browser.Browser.Browse(Here(pc)));
    ASSERT_FALSE(browser.Drawings.empty());
    const auto& last = browser.Drawings.back();
    // A scroll or page that cannot move still reaches DrawList, with DrawNone as its mode, so the
    // last drawing belongs to the last command there too.
    EXPECT_EQ(last.Mode, c.Mode) << c.What;
    EXPECT_EQ(last.Index, c.Index) << c.What;
    EXPECT_EQ(last.Rows, Window(c.First, c.Last)) << c.What;
    EXPECT_EQ(last.CurrentRow, c.CurrentRow) << c.What;
    // Count is the length of the whole list, not of the nine-row window.
    EXPECT_EQ(last.Count, 20) << c.What;
  }
}

TEST_F(TwentyEntries, CommandsOutsideTheTableDoNothing) {
  // The five bare numbers must neither move the bar nor draw, nor end the loop: the Down after
  // them is still obeyed and goes from entry 1 to 2.
  browser.Run({BrowserCommand{0}, BrowserCommand{13}, BrowserCommand{99}, BrowserCommand{240},
               BrowserCommand{242}, CmdDown});
  browser.Browser.Browse(Here(pc));
  ASSERT_EQ(browser.Drawings.size(), 2u);  // the start and the Down
  EXPECT_EQ(browser.Drawings[1].Index, 2);
}

TEST_F(TwentyEntries, AboutShowsTheTextAndRedrawsNothing) {
  browser.Run({CmdAbout});
  browser.Browser.Browse(Here(pc));
  // The text ends in a zero byte that counts as part of it, so the expected string is built from
  // pointer and size; from the pointer alone it would stop before that byte.
  EXPECT_EQ(browser.About,
            std::string(FileBrowser::AboutText.data(), FileBrowser::AboutText.size()));
  EXPECT_EQ(browser.Drawings.size(), 1u);
}

TEST(AboutText, IsFiveCentredLinesOfThirtyOne) {
  const std::string_view text(FileBrowser::AboutText.data(), FileBrowser::AboutText.size());
  // Five lines of 31 characters, each with a two-character line end, make 5 * 33 = 165, and the
  // closing zero byte makes 166.
  ASSERT_EQ(text.size(), 166u);
  EXPECT_EQ(text.back(), '\0');
  for (int line = 0; line < 5; ++line) {
    const std::string_view row = text.substr(line * 33, 31);
    EXPECT_EQ(text.substr(line * 33 + 31, 2), "\n\r");
    const std::size_t left = row.find_first_not_of(' ');
    // The last column is 30, so this is the number of blanks after the text. An all-blank line
    // fails the check below, since find_first_not_of then returns npos.
    const std::size_t right = 30 - row.find_last_not_of(' ');
    // The values are unsigned, so the smaller is taken from the larger. A difference of one is
    // allowed because an odd number of blanks cannot be halved: 20 characters leave 11, split 5
    // and 6.
    EXPECT_LE(left > right ? left - right : right - left, 1u) << row;
  }
  EXPECT_NE(text.substr(0, 31).find("v1.0"), std::string_view::npos);
}

// Parent, ONE.TXT and drives A and C.
struct FourEntries : testing::Test {
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  ScriptedBrowser browser{pc};
  FourEntries() { folder.Make({"ONE.TXT"}); }
};

TEST_F(FourEntries, ClickBelowTheEndTakesTheLastEntryAndASecondClickOpensIt) {
  // With four entries in a nine-row window, row 7 is empty and the click goes to entry 4, drive C.
  // The second click finds that entry already current and so opens it.
  browser.Steps = {{{CmdClickRow, 7}, {}}, {{CmdClickRow, 7}, {}}};
  EXPECT_FALSE(browser.Browser.Browse(Here(pc)));
  ASSERT_EQ(browser.Drawings.size(), 3u);
  EXPECT_EQ(browser.Drawings[1].Index, 4);
  EXPECT_EQ(browser.Drawings[1].CurrentRow, 4);
  EXPECT_EQ(browser.Drawings[2].Mode, DrawAll);
  EXPECT_EQ(browser.Drawings[2].Path, "C:\\");
  EXPECT_EQ(browser.Drawings[2].Index, 1);
}

// Drive A has no drive behind it: its root cannot be searched, and the
// current directory is listed from its start instead.
TEST_F(FourEntries, ADriveThatCannotBeSearchedListsTheCurrentDirectory) {
  browser.Run({CmdLast, CmdUp, CmdOpen});
  EXPECT_FALSE(browser.Browser.Browse(Here(pc)));
  // The start, the two moves and the list that replaces drive A; the failed search adds no drawing
  // of its own.
  ASSERT_EQ(browser.Drawings.size(), 4u);
  EXPECT_EQ(browser.Drawings[2].Rows.at(browser.Drawings[2].CurrentRow - 1), "<-= A =->");
  EXPECT_EQ(browser.Drawings[3].Path, Here(pc));
  EXPECT_EQ(browser.Drawings[3].Index, 1);
}

TEST_F(FourEntries, OpeningAFileEndsTheLoopWithItsPath) {
  browser.Run({CmdDown, CmdOpen});
  const std::optional<PickedEntry> picked = browser.Browser.Browse(Here(pc));
  // An ASSERT, as the lines below read through the optional and must not run when it is empty.
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->FullPath.Str(), Here(pc) + "ONE.TXT");
  EXPECT_EQ(picked->Attr & dos::Directory, 0);
}

TEST_F(FourEntries, CancelEndsTheLoopWithNothingPicked) {
  // The pick shows that this list does return an entry, so the empty result below comes from the
  // cancel. It ends the loop with the queue used up, leaving nothing for the second Browse.
  browser.Run({CmdPick});
  EXPECT_TRUE(browser.Browser.Browse(Here(pc)));
  browser.Run({CmdDown, CmdCancel});
  EXPECT_FALSE(browser.Browser.Browse(Here(pc)));
}

struct WithFolders : testing::Test {
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  ScriptedBrowser browser{pc};
  // The list here is the parent, SUB, ONE.TXT, THREE.ANS, TWO.ANS and drives A and C; the movement
  // counts in the tests below rest on that order.
  WithFolders() { folder.Make({"SUB/INNER.TXT", "SUB/DEEP/", "ONE.TXT", "TWO.ANS", "THREE.ANS"}); }
  // What a Browse of dir picked, or "" for nothing.
  std::string Picked(const std::string& dir) {
    const std::optional<PickedEntry> picked = browser.Browser.Browse(dir);
    return picked ? picked->FullPath.Str() : "";
  }
};

TEST_F(WithFolders, OpensDirectoriesTheParentAndDrives) {
  const std::string here = Here(pc);
  // SUB is the second entry; SUB lists its parent, DEEP, INNER.TXT, A and C.
  browser.Run({CmdDown, CmdOpen, CmdOpen, CmdLast, CmdOpen});
  browser.Browser.Browse(here);
  const auto& d = browser.Drawings;
  // Drawings 0 and 1 are the start and the Down, 2 is SUB, 3 the way back, 4 the jump to the last
  // entry and 5 drive C's root.
  ASSERT_EQ(d.size(), 6u);
  EXPECT_EQ(d[2].Path, here + "SUB\\");
  EXPECT_EQ(d[2].Rows,
            (std::vector<std::string>{ParentEntry, "DEEP", "INNER.TXT", "<-= A =->", "<-= C =->"}));
  EXPECT_EQ(d[3].Path, here);  // the parent entry leads back, first entry current
  EXPECT_EQ(d[3].Index, 1);
  EXPECT_EQ(d[3].Rows.at(1), "SUB");
  EXPECT_EQ(d[5].Path, "C:\\");  // drive C's root, not its current directory
  EXPECT_EQ(d[5].Index, 1);
  EXPECT_NE(d[5].Rows.at(0), ParentEntry);
}

TEST_F(WithFolders, BrowseMakesTheDirectoryFull) {
  const std::string here = Here(pc);
  // An empty path means the current directory, relative and lower-case paths come out full and in
  // capitals, ".." is resolved, and a folder that does not exist gives way to the current
  // directory. The listed path ends in one backslash whichever way it was given.
  const std::pair<std::string, std::string> cases[] = {
      {"", here},
      {"SUB", here + "SUB\\"},
      {"sub\\deep", here + "SUB\\DEEP\\"},
      {here + "SUB", here + "SUB\\"},
      {here + "SUB\\..\\", here},
      {"C:\\NOSUCH", here},
  };
  for (const auto& [dir, listed] : cases) {
    browser.Drawings.clear();
    browser.Browser.Browse(dir);
    ASSERT_EQ(browser.Drawings.size(), 1u);
    EXPECT_EQ(browser.Drawings[0].Path, listed) << dir;
    EXPECT_EQ(browser.Browser.Path().Str(), listed) << dir;  // kept after Browse returns
  }
}

TEST_F(WithFolders, PicksEachKindOfEntry) {
  const std::string here = Here(pc);
  browser.Run({CmdPick});
  EXPECT_EQ(Picked(here + "SUB"), here + "SUB\\");  // the parent entry picks the listed directory

  browser.Run({CmdDown, CmdPick});
  EXPECT_EQ(Picked(here), here + "SUB\\");

  // A picked drive gives its root. Folders and drives come back with a closing backslash, a file
  // without one.
  browser.Run({CmdLast, CmdPick});
  EXPECT_EQ(Picked(here), "C:\\");

  browser.Run({CmdDown, CmdDown, CmdPick});
  EXPECT_EQ(Picked(here), here + "ONE.TXT");
}

TEST_F(WithFolders, SetMaskRescansTheSameDirectoryFromItsStart) {
  const std::string here = Here(pc);
  // The mask changes inside NextCommand, while Browse is running with entry 3 current. The step's
  // own command is CmdNone, so the fourth drawing comes from the rescan alone.
  browser.Steps = {{{CmdDown, 0}, {}}, {{CmdDown, 0}, {}}, {{CmdNone, 0}, [](ScriptedBrowser& b) {
                                                              b.Browser.SetMask("*.ANS");
                                                            }}};
  browser.Browser.Browse(here);
  const auto& last = browser.Drawings.back();
  EXPECT_EQ(browser.Drawings.size(), 4u);
  EXPECT_EQ(last.Mode, DrawAll);
  EXPECT_EQ(last.Path, here);
  EXPECT_EQ(last.Index, 1);
  // The mask sifts files only: ONE.TXT goes, while SUB and the drives stay.
  EXPECT_EQ(last.Rows, (std::vector<std::string>{ParentEntry, "SUB", "THREE.ANS", "TWO.ANS",
                                                 "<-= A =->", "<-= C =->"}));
  EXPECT_EQ(browser.Browser.Mask(), "*.ANS");
}

// Eight levels of eight-letter folders, each holding a file: far deeper than
// a program's 64-character folder paths reach from wherever the scratch
// folder is.
struct DeepFolders : testing::Test {
  // There is no TestPc here, unlike in the fixtures above: one test has to enter the deepest
  // folder before its machine starts.
  ScratchFolder folder{ScratchFolder::Entered};
  std::string deepest;
  DeepFolders() {
    std::string relative;
    for (int level = 1; level <= 8; ++level) {
      relative += "AAAAAAAA/";
      folder.Write(relative + "L" + std::to_string(level) + ".TXT");
    }
    deepest = relative;
  }
  // The deepest of the levels whose DOS path still fits.
  std::string LastLevelThatFits(pc::Machine& machine) const {
    // Each level adds nine characters, a separator and eight letters. With a limit of 64 and a
    // scratch path of 30, the lengths 39, 48 and 57 fit and 66 does not, so three levels are
    // returned. The result is empty when not even one fits; at most seven can, so a deeper level
    // always exists.
    std::string relative;
    for (std::size_t length = folder.DosPath(machine, "").size() + 9; length <= dos::MaxFolderPath;
         length += 9) {
      relative += "AAAAAAAA/";
    }
    return relative;
  }
  static std::vector<std::string> Drives(bool withD) {
    if (withD) return {"<-= A =->", "<-= C =->", "<-= D =->"};
    return {"<-= A =->", "<-= C =->"};
  }
  // The names arrive by value, so the drives can be added to them directly; they close the list in
  // each folder.
  static std::vector<std::string> Rows(std::vector<std::string> names, bool withD) {
    for (std::string& drive : Drives(withD)) names.push_back(drive);
    return names;
  }
};

// Entered from the list, a folder too deep to name becomes drive D:'s root;
// its parent entry leads back, and drive D: stays listed.
TEST_F(DeepFolders, AFolderTooDeepToNameIsEnteredAsADriveOfItsOwn) {
  TestPc pc;
  const std::string fits = LastLevelThatFits(pc.Machine);
  ASSERT_FALSE(fits.empty());
  const std::string here = folder.DosPath(pc.Machine, fits) + "\\";
  // Each level in fits ends in a slash, so the slashes give the level's number, which is also the
  // number in its file's name.
  const std::string level = std::to_string(std::count(fits.begin(), fits.end(), '/'));
  const std::string below = "L" + std::to_string(std::stoi(level) + 1) + ".TXT";
  ScriptedBrowser browser{pc};
  // Down and Open enter the folder that is too deep, Open on its parent entry comes back, and Last
  // and Open go in again through drive D, by then the last entry.
  browser.Run({CmdDown, CmdOpen, CmdOpen, CmdLast, CmdOpen});
  browser.Browser.Browse(here);
  const auto& d = browser.Drawings;
  ASSERT_EQ(d.size(), 6u);
  EXPECT_EQ(d[0].Rows, Rows({ParentEntry, "AAAAAAAA", "L" + level + ".TXT"}, false));
  EXPECT_EQ(d[2].Path, "D:\\");
  EXPECT_EQ(d[2].Rows, Rows({ParentEntry, "AAAAAAAA", below}, true));
  EXPECT_EQ(d[3].Path, here);
  EXPECT_EQ(d[3].Rows, Rows({ParentEntry, "AAAAAAAA", "L" + level + ".TXT"}, true));
  EXPECT_EQ(d[5].Path, "D:\\") << "the drive entry leads to the deep folder again";
}

// A path of 65 to 67 characters, as the path editor takes one, is listed as
// a drive of its own too: with its backslash it would not leave room for
// a name.
TEST_F(DeepFolders, APathGivenTooLongToWorkWithIsListedAsADriveOfItsOwn) {
  TestPc pc;
  const std::string fits = LastLevelThatFits(pc.Machine);
  const std::string here = folder.DosPath(pc.Machine, fits);
  // The last level that fits is 56 to 64 characters long, as nine more would pass 64. The name
  // fills the path up to 66 with its separator: 60 takes five letters, 64 takes one. At 56 the
  // limit of eight letters gives 65.
  const std::string name =
      std::string("BBBBBBBB").substr(0, std::min<std::size_t>(8, 65 - here.size()));
  folder.Write(fits + name + "/INSIDE.TXT");
  const std::string given = here + "\\" + name;
  ASSERT_GT(given.size(), dos::MaxFolderPath);
  ASSERT_LE(given.size(), 67u);
  ScriptedBrowser browser{pc};
  browser.Run({CmdOpen});
  browser.Browser.Browse(given);
  const auto& d = browser.Drawings;
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].Path, "D:\\");
  EXPECT_EQ(d[0].Rows, Rows({ParentEntry, "INSIDE.TXT"}, true));
  EXPECT_EQ(d[1].Path, here + "\\");
}

// Started in a folder too deep to name, the list is that folder as drive D:,
// and the parent entries walk up to drive C: however far that is.
TEST_F(DeepFolders, AStartFolderTooDeepToNameWalksUpToDriveC) {
  // This must come before the TestPc, which takes its current directory from the host's when it is
  // made.
  folder.Enter(deepest);
  TestPc pc;
  ScriptedBrowser browser{pc};
  // A newly opened folder starts on its first entry, the parent, so a bare Open goes up one level
  // each time without any movement between.
  const std::vector<BrowserCommand> ups(8, CmdOpen);
  for (BrowserCommand cmd : ups) browser.Run({cmd});
  browser.Browser.Browse(pc.Services.Dos().GetDir(0).Str());
  const auto& d = browser.Drawings;
  ASSERT_EQ(d.size(), 9u);
  EXPECT_EQ(d[0].Path, "D:\\");
  EXPECT_EQ(d[0].Rows, Rows({ParentEntry, "L8.TXT"}, true));
  for (std::size_t k = 1; k < d.size(); ++k) {
    // Drawing k is k levels up from level 8, so drawing 3 must list L5.TXT. At k = 8 the scratch
    // folder itself is reached, which has no such file.
    const std::string file = "L" + std::to_string(8 - k) + ".TXT";
    EXPECT_EQ(d[k].Rows[0], ParentEntry) << d[k].Path;
    // The one extra character is the closing backslash of the listed path.
    EXPECT_LE(d[k].Path.size(), dos::MaxFolderPath + 1);
    if (k < 8) {
      EXPECT_NE(std::find(d[k].Rows.begin(), d[k].Rows.end(), file), d[k].Rows.end());
    }
  }
  EXPECT_EQ(d.back().Path, folder.DosPath(pc.Machine, "") + "\\")
      << "eight levels up is the scratch folder";
}

}  // namespace
