/*
 * Checks the lines the information window shows for a file, a folder and a member of a zip pack.
 * The fixture's Lines passes a DOS path to InfoLinesFor, and DosPath turns a path relative to the
 * scratch folder into a full DOS path. The results are compared line by line, so order and blank
 * separators count too.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "recognize/FullSauceRecord.h"
#include "recognize/InfoLines.h"
#include "recognize/RecognitionFixture.h"
#include "recognize/SauceWords.h"

namespace {

struct InfoLinesTest : RecognitionTest {
  std::vector<std::string> Lines(std::string_view path, bool isFolder) {
    return InfoLinesFor(pc.Dos, recognizer, path, isFolder);
  }
  std::string DosPath(std::string_view relative) { return folder.DosPath(pc.Machine, relative); }
};

TEST_F(InfoLinesTest, TellsWhereAPieceLiesThenItsWholeRecord) {
  FullSauceRecord record;
  record.Comments = {"a comment"};
  const std::string bytes = "art\x1a" + record.Bytes();
  folder.Write("harbour.ans", bytes);
  std::vector<std::string> expected = {
      "Listed as HARBOUR.ANS",
      "DOS path: " + DosPath("harbour.ans"),
      "Host:     " + folder.Path() + "/harbour.ans",
      "Size:     " + std::to_string(bytes.size()) + " bytes",
      "",
  };
  const std::optional<SauceDetails> details = recognizer.ReadSauce("HARBOUR.ANS");
  ASSERT_TRUE(details.has_value());
  // The record's lines come from the same functions the program has for them, so this test fixes
  // their place after the size and not their wording. The check on the last line makes sure that
  // they were not simply empty.
  for (const std::string& line : SauceInWords(*details)) expected.push_back(line);
  EXPECT_EQ(Lines("harbour.ans", false), expected);
  EXPECT_EQ(expected.back(), "a comment");

  folder.Write("PLAIN.TXT", "no record here");
  EXPECT_EQ(Lines("PLAIN.TXT", false).back(), "No SAUCE record.");
  EXPECT_EQ(PendingError(pc.Dos), 0);
}

TEST_F(InfoLinesTest, ShowsAFolderWithItsDescriptionIfItHasOne) {
  // The description ends at the 0x1A byte, so the text after it must not appear. Leading blanks
  // stay, and the final CR LF adds no empty line.
  folder.Write("PACK/FILE_ID.DIZ",
               "Pack of the month\r\n  second line\r\n\x1a"
               "after the end");
  folder.Folder("EMPTY");
  EXPECT_EQ(Lines("PACK\\", true), (std::vector<std::string>{
                                       "Listed as PACK, a folder",
                                       "DOS path: " + DosPath("PACK") + "\\",
                                       "Host:     " + folder.Path() + "/PACK",
                                       "",
                                       "FILE_ID.DIZ",
                                       "Pack of the month",
                                       "  second line",
                                   }));
  // Without a description the blank separator goes too, leaving the name, the DOS path and the
  // host path.
  EXPECT_EQ(Lines("EMPTY", true).size(), 3u);
  EXPECT_EQ(PendingError(pc.Dos), 0);
}

TEST_F(InfoLinesTest, NamesThePackAndThePathInsideItForAPackMember) {
  // The backslashes of \r\n are doubled so that Python, not C++, turns them into a line end.
  const std::string script = "import zipfile\nwith zipfile.ZipFile('" + folder / "art/pack.zip" +
                             "', 'w') as z:\n    z.writestr('FILE_ID.DIZ', 'packed\\r\\n')\n"
                             "    z.writestr('inner/DEEP.ANS', 'deep')\n";
  // The folder has to exist before the script runs, because ZipFile creates the pack but not its
  // folder.
  folder.Folder("art");
  FILE* python = popen("python3 -", "w");
  ASSERT_NE(python, nullptr);
  fputs(script.c_str(), python);
  // pclose waits for Python to end, so the pack is complete before it is read; a status other than
  // 0 stops the test here.
  ASSERT_EQ(pclose(python), 0);

  const std::string pack = DosPath("art/pack.zip");
  // The pack is entered like a folder in the DOS path, and its stored folder "inner" is reached as
  // INNER.
  const std::vector<std::string> member = Lines(pack + "\\INNER\\DEEP.ANS", false);
  ASSERT_GE(member.size(), 4u);
  EXPECT_EQ(member[0], "Listed as DEEP.ANS");
  EXPECT_EQ(member[2], "Pack:     " + folder.Path() + "/art/pack.zip");
  EXPECT_EQ(member[3], "Inside:   INNER\\DEEP.ANS");
  EXPECT_EQ(Lines(pack + "\\INNER", true)[3], "Inside:   INNER");
  // Asked for as a whole, the pack gets the lines of a folder: a Host line instead of Pack and
  // Inside, then its own FILE_ID.DIZ.
  const std::vector<std::string> whole = Lines(pack + "\\", true);
  ASSERT_EQ(whole.size(), 6u);
  EXPECT_EQ(whole[2], "Host:     " + folder.Path() + "/art/pack.zip");
  EXPECT_EQ(whole[5], "packed");
}

}  // namespace
