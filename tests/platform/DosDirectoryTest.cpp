/*
 * Checks how the DOS layer searches directories, reports current directories, and expands and
 * splits paths. The fixture fills a scratch folder and maps it as drive D:, so the tests can
 * compare DOS names and error codes with known files. Search outcomes are read from DosError after
 * each call, and directory changes go through the kernel while the queries go through the
 * program's interface. Splitting needs no machine and is tested on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/Dos.h"
#include "platform/Dos.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

class DosDirectories : public ::testing::Test {
 protected:
  DosDirectories() {
    scratch.Write("ART.ANS", "art");
    scratch.Write("My Long Picture.ans", "long picture");
    scratch.Write(".hidden.ans", "h");
    scratch.Write("WORK/ART/inner.txt");
    kernel.MapDrive('D', scratch.Path());
  }

  TestPc pc;
  // Bound to the machine inside pc, so pc has to be declared first. The constructor body runs
  // after all three members exist and can therefore use scratch and kernel.
  pc::Dos& kernel = pc.Machine.dos();
  ScratchFolder scratch;
};

// The browser's drive probe: only drives that answer 0 (or 161) are listed.
TEST_F(DosDirectories, TheDriveProbeFindsDriveC) {
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    dos::SearchRec found;
    pc.Dos.FindFirst(std::string{letter} + ":*", dos::VolumeID, found);
    const bool present = pc.Dos.DosError() == 0 || pc.Dos.DosError() == 161;
    EXPECT_EQ(present, letter == 'C') << letter << ": " << pc.Dos.DosError();
    if (letter == 'C') {
      EXPECT_EQ(found.Name.Str(), "TESSERA");
    }
  }
}

// What a listing finds opens under that name, as the browser and the
// description reader use them one after the other.
TEST_F(DosDirectories, FoundNamesOpen) {
  dos::SearchRec found;
  std::vector<std::string> names;
  pc.Dos.SetFileMode(dos::FileModeRead);
  // 27h adds up the read-only, hidden, system and archive bits; the directory bit 10h is left out.
  // The loop ends on the first nonzero DosError, checked below to be 18, no more files.
  for (pc.Dos.FindFirst("D:\\*.ANS", 0x27, found); pc.Dos.DosError() == 0; pc.Dos.FindNext(found)) {
    names.push_back(found.Name.Str());
    dos::File f;
    pc.Dos.Assign(f, "D:\\" + found.Name);
    pc.Dos.Reset(f, 1);
    // With records of one byte, FileSize counts bytes and can be compared with the size the search
    // reported.
    EXPECT_EQ(pc.Dos.FileSize(f), found.Size) << found.Name.Str();
    pc.Dos.Close(f);
  }
  pc.Dos.SetFileMode(dos::FileModeReadWrite);
  EXPECT_EQ(pc.Dos.DosError(), 18);
  EXPECT_EQ(names, (std::vector<std::string>{"HIDDEN~1.ANS", "ART.ANS", "MYLONG~1.ANS"}));
}

TEST_F(DosDirectories, SearchErrorsReachTheProgram) {
  dos::SearchRec found;
  pc.Dos.FindFirst("D:\\*.XYZ", 0x27, found);
  EXPECT_EQ(pc.Dos.DosError(), 18);
  pc.Dos.FindFirst("D:\\NOSUCH\\*.*", 0xFF, found);
  EXPECT_EQ(pc.Dos.DosError(), 3);
  // The folder exists but the path ends without a name to look for, which gives 2 and not the 3 of
  // a missing folder.
  pc.Dos.FindFirst("D:\\WORK\\", 0xFF, found);
  EXPECT_EQ(pc.Dos.DosError(), 2);
  pc.Dos.FindFirst("Q:\\*.*", 0xFF, found);
  EXPECT_EQ(pc.Dos.DosError(), 15);
}

TEST_F(DosDirectories, CurrentDirectoryOfEachDrive) {
  // 0 means the current drive and 1 is A:, so 3 is C:, 4 is D: and 17 is Q:.
  EXPECT_EQ(pc.Dos.GetDir(0).Str(), pc.Dos.GetDir(3).Str());
  EXPECT_EQ(pc.Dos.GetDir(4).Str(), "D:\\");
  ASSERT_EQ(kernel.ChangeDirectory("D:\\WORK\\ART"), 0);
  EXPECT_EQ(pc.Dos.GetDir(4).Str(), "D:\\WORK\\ART");
  EXPECT_EQ(pc.Dos.GetDir(17).Str(), "Q:\\");  // not mapped
}

TEST_F(DosDirectories, ExpandTable) {
  ASSERT_EQ(kernel.ChangeDirectory(kernel.DosPathOf(scratch / "WORK/ART")), 0);
  const std::string here = pc.Dos.GetDir(0).Str();
  const std::string up = here.substr(0, here.rfind('\\'));
  ASSERT_TRUE(here.size() > 12 && here.size() < 50) << here;
  // This moves D: alone; C: stays the current drive, so names without a letter still expand from
  // here.
  ASSERT_EQ(kernel.ChangeDirectory("D:\\WORK"), 0);

  // A drive letter without a backslash starts from that drive's own directory: "d:.." leaves
  // D:\WORK for D:\. Names come back in capitals, and forward slashes as backslashes.
  const std::pair<const char*, std::string> cases[] = {
      {"", here},
      {"x.ans", here + "\\X.ANS"},
      {"sub\\", here + "\\SUB\\"},
      {"..", up},
      {"..\\pics\\", up + "\\PICS\\"},
      {"C:", here},
      {"c:.", here},
      {"D:", "D:\\WORK"},
      {"d:..", "D:\\"},
      {"d:art", "D:\\WORK\\ART"},
      {"\\", "C:\\"},
      {"c:/a/./b/../c", "C:\\A\\C"},
      {"Q:X", "Q:\\X"},
  };
  for (const auto& [path, full] : cases)
    EXPECT_EQ(pc.Dos.FExpand(path).Str(), full) << '"' << path << '"';
}

TEST(DosSplit, Table) {
  struct Case {
    const char *Path, *Dir, *Name, *Ext;
  };
  // The extension starts at the last dot after the last backslash or colon. Names are cut to 8
  // characters and extensions to 4 with their dot, so LONGERNAME.TEXT gives LONGERNA and .TEX.
  const Case cases[] = {
      {"C:\\ART\\PIC.ANS", "C:\\ART\\", "PIC", ".ANS"},
      {"C:\\ART\\", "C:\\ART\\", "", ""},
      {"PIC", "", "PIC", ""},
      {"C:PIC.X.ANS", "C:", "PIC.X", ".ANS"},
      {"C:\\A.B\\NAME", "C:\\A.B\\", "NAME", ""},
      {"C:\\ART\\LONGERNAME.TEXT", "C:\\ART\\", "LONGERNA", ".TEX"},
      {".ANS", "", "", ".ANS"},
      {"", "", "", ""},
  };
  for (const Case& row : cases) {
    // Filled beforehand so that a part the path lacks must be cleared, not just left alone.
    dos::DirStr dir = "junk";
    dos::NameStr name = "junk";
    dos::ExtStr ext = "junk";
    dos::Runtime::FSplit(row.Path, dir, name, ext);
    EXPECT_EQ(dir.Str(), row.Dir) << row.Path;
    EXPECT_EQ(name.Str(), row.Name) << row.Path;
    EXPECT_EQ(ext.Str(), row.Ext) << row.Path;
  }
}

}  // namespace
