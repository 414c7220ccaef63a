/*
 * Tests the editor of the Path menu: how its 64-character window scrolls over longer text, which
 * keys it takes, and which paths it accepts. Keys are scheduled first, then Edit draws the path
 * picture and runs the editor until Esc, an accepted path or the end of the script. The window
 * tests end with Esc and read the text and cursor still on the screen. The accept tests press
 * Enter against a scratch folder on the host and compare the current directory or the message on
 * the bottom row.
 */
#include <cstdlib>
#include <string>

#include "MenuFixture.h"
#include "images/PullDownImages.h"
#include "pc/Dos.h"
#include "platform/Crt.h"
#include "support/ScratchFolder.h"

namespace {

// The editor on the open Path pull-down, as the Path menu starts it.
class PathEditorTest : public MenuFixture {
 protected:
  // The order matters: the picture is filled from CurrentDir and must be on the screen before the
  // editor starts. EditPath is called directly, so no menu loop restores the screen afterwards and
  // the tests can read what the editor left.
  void Edit(std::string_view dir) {
    app.Settings.CurrentDir = dir;
    app.Main.FillPathImage();
    app.Screen.PutImage(10, 1, 70, 5, app.Main.PathImage().data());
    app.Main.EditPath();
  }
  // Columns 14 to 77 of row 4, the 64 cells of the text row.
  std::string Window() { return TextAt(14, 4, 64); }
  static std::string Shown(const std::string& text, std::size_t firstShown) {
    // firstShown counts from 1. The min keeps substr from throwing when the window starts beyond
    // the end of the text; the result is then all blanks. With 67 characters and firstShown 5, 63
    // characters remain and one blank is added for the cell of the cursor.
    std::string shown = text.substr(std::min(text.size(), firstShown - 1), 64);
    shown.resize(64, ' ');
    return shown;
  }
};

// 3 + 30 + 30 + 4 = 67 characters, the most the editor takes unless long paths are allowed.
const std::string Long67 = "C:\\" + std::string(30, 'A') + std::string(30, 'B') + "CDEF";

struct Editing {
  const char* Name;
  std::string Dir;
  std::vector<pc::KeyInfo> Keys;  // Esc follows
  std::string Text;               // the edited text the window shows
  // Counts from 1, as Shown expects it.
  std::size_t FirstShown;
  // Equals 14 plus the cursor's place in the text minus FirstShown. Behind the last of 67
  // characters the place is 68, so with FirstShown 5 the column is 14 + 68 - 5 = 77.
  int CursorColumn;
  friend void PrintTo(const Editing& e, std::ostream* os) { *os << e.Name; }
};

class PathWindowTest : public PathEditorTest, public ::testing::WithParamInterface<Editing> {};

TEST_P(PathWindowTest, ShowsTheTextAndTheCursorWhereExpected) {
  const Editing& e = GetParam();
  for (const pc::KeyInfo& key : e.Keys) Key(key);
  Key(pc::KeyEsc);
  Edit(e.Dir);
  EXPECT_EQ(Window(), Shown(e.Text, e.FirstShown));
  // The editor leaves the console's cursor where it last stood, so it can be read after Esc.
  EXPECT_EQ(pc.Services.Console().WhereX(), e.CursorColumn);
  EXPECT_EQ(pc.Services.Console().WhereY(), 4);
  EXPECT_EQ(app.Settings.CurrentDir.Str(), e.Dir) << "Esc keeps the current directory";
}

// Times, Then and Typing build key lists as values, so that a table row can hold a whole sequence;
// Key and Type of the fixture schedule at once instead.
std::vector<pc::KeyInfo> Times(int count, const pc::KeyInfo& key) {
  return std::vector<pc::KeyInfo>(count, key);
}
std::vector<pc::KeyInfo> Then(std::vector<pc::KeyInfo> a, const std::vector<pc::KeyInfo>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
std::vector<pc::KeyInfo> Typing(std::string_view text) {
  std::vector<pc::KeyInfo> keys;
  for (char c : text) keys.push_back(*pc::KeyForCharacter(c));
  return keys;
}
// An editor that took the scan code for a character would insert a G.
const pc::KeyInfo CtrlF10 = pc::ExtendedKey(0x67);  // its scan code is the code of 'g'
const pc::KeyInfo CtrlG = pc::CharacterKey(0x22, 0x07);
// Its character is a line feed, which is inserted as text, while plain Enter accepts the path.
const pc::KeyInfo CtrlEnter = pc::CharacterKey(0x1C, 0x0A);

// Two short of the limit, so of "abcd" only A and B go in; Backspace then makes room for the Z. It
// has to stand above the table, because objects in one source file are initialized in the order of
// their definition.
const std::string Long65 = Long67.substr(0, 65);
// Moving right scrolls once the cursor would pass column 77: after Home, 63 presses reach it and
// the 64th moves the window to character 2. Moving left scrolls back one column early, at 15, so
// 62 presses from there reach column 15 and the 63rd moves the window instead of the cursor.
// Backspace in scrolled text also moves the window and leaves the cursor at column 77.
const Editing Editings[] = {
    {"LongTextStartsAtCharacter5WithTheCursorAtColumn77", Long67, {}, Long67, 5, 77},
    {"ShortTextStartsAtCharacter1", "C:\\ART", {}, "C:\\ART", 1, 20},
    {"HomeShowsTheStart", Long67, {pc::KeyHome}, Long67, 1, 14},
    {"HomeThenEndReturnsToTheStartingPlace", Long67, {pc::KeyHome, pc::KeyEnd}, Long67, 5, 77},
    {"RightUpToColumn77DoesNotScroll", Long67, Then({pc::KeyHome}, Times(63, pc::KeyRight)), Long67,
     1, 77},
    {"RightPastColumn77ScrollsOneCharacter", Long67, Then({pc::KeyHome}, Times(64, pc::KeyRight)),
     Long67, 2, 77},
    {"LeftDownToColumn15KeepsTheWindow", Long67,
     Then(Then({pc::KeyHome}, Times(64, pc::KeyRight)), Times(62, pc::KeyLeft)), Long67, 2, 15},
    {"LeftOntoColumn15ScrollsBack", Long67,
     Then(Then({pc::KeyHome}, Times(64, pc::KeyRight)), Times(63, pc::KeyLeft)), Long67, 1, 15},
    {"LettersGoInUpperCaseAndTheRestAsTyped", "C:\\", Typing("ab1;\t"), "C:\\AB1;\t", 1, 22},
    // The bell and a line feed take a cell each on the text row, like any character.
    {"ControlCharactersTakeACellEach",
     "C:\\",
     {CtrlG, CtrlEnter, *pc::KeyForCharacter('x')},
     "C:\\\a\nX",
     1,
     20},
    {"InsertionStopsAt67YetEditingKeysWork", Long65,
     Then(Typing("abcd"), {pc::KeyBackspace, *pc::KeyForCharacter('z'), pc::KeyLeft}),
     Long65 + "AZ", 5, 76},
    {"InsertingInTheMiddle", "C:\\ART", Then(Times(3, pc::KeyLeft), Typing("x")), "C:\\XART", 1,
     18},
    {"BackspaceDeletesLeftOfTheCursor",
     "C:\\ART",
     {pc::KeyLeft, pc::KeyLeft, pc::KeyBackspace},
     "C:\\RT",
     1,
     17},
    {"BackspaceWhileScrolledScrollsBack", Long67, {pc::KeyBackspace}, Long67.substr(0, 66), 4, 77},
    {"LeftAtTheStartRightAtTheEndAndBackspaceAtTheStartDoNothing",
     "C:\\ART",
     {pc::KeyRight, pc::KeyHome, pc::KeyLeft, pc::KeyBackspace},
     "C:\\ART",
     1,
     14},
    {"OtherExtendedKeysDoNothing",
     "C:\\ART",
     {pc::KeyLeft, pc::KeyDelete, pc::KeyPgUp, pc::KeyUp, pc::KeyF1, CtrlF10},
     "C:\\ART",
     1,
     19},
};
INSTANTIATE_TEST_SUITE_P(Keys, PathWindowTest, ::testing::ValuesIn(Editings),
                         [](const auto& instance) { return std::string(instance.param.Name); });

// Where the list shows long names, a host path longer than a DOS path may
// be typed: the window scrolls over it as over any text.
TEST_F(PathEditorTest, LongPathsScrollInTheSameWindowWhereTheyAreTaken) {
  app.Main.TakeLongPaths(true);
  // 1 + 60 + 1 + 60 = 122 characters. The small letters are expected back unchanged, since text
  // that starts with a slash keeps its case.
  const std::string typed = "/" + std::string(60, 'a') + "/" + std::string(60, 'B');
  const struct {
    std::vector<pc::KeyInfo> Keys;
    std::size_t FirstShown;
    int CursorColumn;
  } cases[] = {
      {{}, typed.size() - 62, 77},
      {{pc::KeyHome}, 1, 14},
      {Then({pc::KeyHome}, Times(70, pc::KeyRight)), 8, 77},
      {{pc::KeyBackspace, pc::KeyLeft}, typed.size() - 63, 76},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Keys.size());
    Type(typed);
    for (const pc::KeyInfo& key : c.Keys) Key(key);
    Key(pc::KeyEsc);
    Edit("");
    // Only the case with Backspace has exactly two keys, so its size tells that the last character
    // is gone.
    const std::string text = c.Keys.size() == 2 ? typed.substr(0, typed.size() - 1) : typed;
    EXPECT_EQ(Window(), Shown(text, c.FirstShown));
    EXPECT_EQ(pc.Services.Console().WhereX(), c.CursorColumn);
  }
}

TEST_F(PathEditorTest, HidesTheMouseAndShowsTheTextCursorWhileItRuns) {
  // Taken before Edit, so that the loop below sees the frames presented while the editor runs.
  const std::size_t firstFrame = pc.Host.Frames().size();
  Click(40, 10);  // into the list; the editor takes no notice
  Key(pc::KeyEsc);
  Edit("C:\\ART");
  const auto& frames = pc.Host.Frames();
  ASSERT_GT(frames.size(), firstFrame);
  for (std::size_t i = firstFrame; i < frames.size(); ++i) {
    EXPECT_FALSE(frames[i].PointerVisible);
    EXPECT_TRUE(frames[i].CursorVisible);
  }
  EXPECT_EQ(app.Settings.CurrentDir.Str(), "C:\\ART");
  // Forces a frame after the editor has ended; the last one before it may still show the editor's
  // cursor.
  pc.Machine.Present();
  EXPECT_TRUE(pc.Host.LastFrame().PointerVisible);
  EXPECT_FALSE(pc.Host.LastFrame().CursorVisible);
}

// Accepting with Enter, against folders of the host.
class PathAcceptTest : public PathEditorTest {
 protected:
  PathAcceptTest() {
    host_.Folder("art");
    host_.Write("note.txt", "a note\n");
    // The scratch folder as DOS names it, which is the form CurrentDir takes.
    base_ = pc.Machine.dos().DosPathOf(host_.Path());
  }

  // Replaces the whole text with the typed one and presses Enter.
  void Accept(const std::string& dir, std::string_view typed) {
    // The cursor starts behind the last character, so one Backspace for each character empties the
    // row.
    for (std::size_t i = 0; i < dir.size(); ++i) Key(pc::KeyBackspace);
    Type(typed);
    Key(pc::KeyEnter);
    Edit(dir);
  }
  // As Accept, for a path that cannot be listed: the editor stays open,
  // waiting for a key when the script has none. The panel's bottom row then.
  std::string Refused(const std::string& dir, std::string_view typed) {
    for (std::size_t i = 0; i < dir.size(); ++i) Key(pc::KeyBackspace);
    Type(typed);
    Key(pc::KeyEnter);
    // Enter on a refused path does not end the editor. It asks for another key, the script has
    // none, and the exception leaves the message on the screen to be read.
    EXPECT_THROW(Edit(dir), host::ScriptExhausted);
    const std::string row = TextAt(4, 24, 73);
    // On a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the result is an
    // empty string.
    return row.substr(0, row.find_last_not_of(' ') + 1);
  }

  ScratchFolder host_;
  std::string base_;
};

TEST_F(PathAcceptTest, AnExistingDirectoryIsTakenWithOrWithoutItsTrailingBackslash) {
  for (const char* typed : {"\\ART", "\\ART\\"}) {
    SCOPED_TRACE(typed);
    Accept(base_, base_ + typed);
    // Both spellings are stored without the trailing backslash.
    EXPECT_EQ(app.Settings.CurrentDir.Str(), base_ + "\\ART");
  }
}

TEST_F(PathAcceptTest, AFileNameAlsoPassesTheTest) {
  // Holds for the DOS form of the path; the host form of the same file is refused in a test
  // further down.
  Accept(base_, base_ + "\\note.txt");
  EXPECT_EQ(app.Settings.CurrentDir.Str(), base_ + "\\NOTE.TXT");
}

TEST_F(PathAcceptTest, ANameThatDoesNotExistKeepsTheCurrentDirectory) {
  EXPECT_EQ(Refused(base_, base_ + "\\NOPE"), "No such folder: " + base_ + "\\NOPE");
  EXPECT_EQ(app.Settings.CurrentDir.Str(), base_);
}

TEST_F(PathAcceptTest, ARelativeNameIsTestedAgainstTheCurrentDirectoryAndKeptAsTyped) {
  // Makes the scratch folder DOS's current directory, so that "art" is found in it.
  ASSERT_EQ(pc.Machine.dos().ChangeDirectory(base_), 0);
  Accept(base_, "art");
  EXPECT_EQ(app.Settings.CurrentDir.Str(), "ART");
  // Even a failed test leaves the current directory in its full form.
  EXPECT_EQ(Refused("ART", "nope"), "No such folder: " + host_.Path() + "/art/nope");
  EXPECT_EQ(app.Settings.CurrentDir.Str(), base_ + "\\ART");
}

TEST_F(PathAcceptTest, ADriveRootIsTakenWithOrWithoutItsBackslash) {
  for (const char* typed : {"C:\\", "C:", "c:"}) {
    SCOPED_TRACE(typed);
    // A root keeps its backslash, or gains one if typed without, unlike other folders, which lose
    // theirs.
    Accept(base_, typed);
    EXPECT_EQ(app.Settings.CurrentDir.Str(), "C:\\");
  }
  EXPECT_EQ(Refused(base_, "Q:\\"), "No such drive: Q:");
  EXPECT_EQ(app.Settings.CurrentDir.Str(), base_);
}

// The host's own paths: absolute, from the home folder, or from the folder
// listed, with long names; each reaches the folder DOS lists for it.
TEST_F(PathAcceptTest, AHostPathIsTakenAsTheFolderDosListsForIt) {
  host_.Folder("Long Folder Name/Deeper Still");
  const std::string longName = pc.Machine.dos().DosPathOf(host_ / "Long Folder Name");
  const std::string deeper = pc.Machine.dos().DosPathOf(host_ / "Long Folder Name/Deeper Still");
  const char* home = std::getenv("HOME");
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  const std::string savedHome = home != nullptr ? home : "";
  // Makes "~" stand for the scratch folder. The environment belongs to the whole process, so the
  // change is undone after the loop.
  setenv("HOME", host_.Path().c_str(), 1);
  const struct {
    // From matters for the relative rows: "../../art" climbs from the deeper folder past the long
    // one to the scratch folder, and then enters art.
    std::string From, Typed, Reached;
  } cases[] = {
      {base_, host_ / "Long Folder Name", longName},
      {base_, host_ / "Long Folder Name/", longName},
      {base_, "~/Long Folder Name/Deeper Still", deeper},
      {base_, "~", base_},
      {longName, "Deeper Still", deeper},
      {deeper, "../../art", base_ + "\\ART"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    Accept(c.From, c.Typed);
    EXPECT_EQ(app.Settings.CurrentDir.Str(), c.Reached);
  }
  setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(PathAcceptTest, AHostPathLongerThanADosPathIsTakenWhereLongNamesAreShown) {
  const std::string name(80, 'n');
  host_.Folder(name);
  // Needed before typing, because the name alone is longer than the 67 characters taken otherwise.
  app.Main.TakeLongPaths(true);
  Accept(base_, host_ / name);
  EXPECT_EQ(app.Settings.CurrentDir.Str(), pc.Machine.dos().DosPathOf(host_ / name));
  // Another name of the same start is not taken for it, though both get the
  // same first alias; the message keeps what the row holds of it.
  EXPECT_EQ(Refused(base_, host_ / (name + "x")),
            ("No such folder: " + host_ / (name + "x")).substr(0, 73));
}

TEST_F(PathAcceptTest, AHostPathIsShownAsTyped) {
  Type("/lower/Case");
  Key(pc::KeyEsc);
  Edit("");
  // Letters typed into a DOS path turn to capitals; here the leading slash keeps them as they are.
  EXPECT_EQ(Window(), Shown("/lower/Case", 1));
}

// What cannot be listed says why on one line, and the folder stays.
TEST_F(PathAcceptTest, AHostPathThatCannotBeListedSaysWhy) {
  // An existing file, so that the cases tell apart a path to a file, a path that goes on below a
  // file, and a name that is missing.
  const std::string note = host_ / "note.txt";
  const struct {
    std::string Typed, Message;
  } cases[] = {
      {note, "Neither a folder nor a pack: " + note},
      {note + "/inside", "Not in " + note + ": " + note + "/inside"},
      {host_ / "Long Gone Name", "No such folder: " + host_ / "Long Gone Name"},
      {"/no/such/place", "No such folder: /no/such/place"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    EXPECT_EQ(Refused(base_, c.Typed), c.Message);
    EXPECT_EQ(app.Settings.CurrentDir.Str(), base_);
  }
}

TEST_F(PathAcceptTest, TheMessageGoesWithTheNextKey) {
  for (const bool moveFirst : {false, true}) {
    // Must hold before going on: without a message on the row, finding it blank later would prove
    // nothing.
    ASSERT_EQ(Refused(base_, "/no/such/place"), "No such folder: /no/such/place");
    if (moveFirst) Key(pc::KeyHome);
    Key(pc::KeyEsc);
    Edit(base_);
    // The row is blank whether Esc comes first or follows Home.
    EXPECT_EQ(TextAt(4, 24, 73), std::string(73, ' '));
  }
}

TEST_F(PathAcceptTest, EscKeepsTheCurrentDirectoryWhateverWasTyped) {
  // Added to base_ this names an existing folder that Enter would accept, so only Esc can be what
  // keeps the old one.
  Type("\\ART");
  Key(pc::KeyEsc);
  Edit(base_);
  EXPECT_EQ(app.Settings.CurrentDir.Str(), base_);
}

}  // namespace
