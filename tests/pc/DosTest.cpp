/*
 * Drives pc::Dos through DOS paths and error codes, where 0 means success, and checks the results
 * against real host files. One fixture maps drives onto a small scratch folder, and tables of
 * patterns and paths run through its helpers FindAll and ReadThrough. A second fixture nests
 * folders so deeply that DosPathOf has to map drives by itself, so there the order of calls
 * decides which letters come out. Tests about the start folder change the working directory of the
 * whole process just while a pc::Dos is constructed, then put it back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "pc/Dos.h"
#include "pc/DosNames.h"
#include "support/HostOpens.h"
#include "support/ScratchFolder.h"

namespace {

// Drive D: is a scratch folder with a few of each kind of entry.
class DosKernel : public ::testing::Test {
 protected:
  // The expected strings in the tables below depend on exactly these entries: a plain 8.3 name,
  // one that needs an alias, one without an extension, one with a leading dot, a read-only file
  // and a folder. A new entry here changes what the *.* rows find. E: is mapped without a label,
  // and the label searches rely on that.
  DosKernel() {
    scratch.Write("ART.ANS", "art");
    scratch.Write("long name.ans", "long");
    scratch.Write("readme", "text");
    scratch.Write(".hidden.ans");
    scratch.Write("ro.ans", "locked", 0444);
    scratch.Write("SUB/inner.txt", "inner");
    dos.MapDrive('D', scratch.Path(), "SCRATCH");
    dos.MapDrive('E', scratch / "SUB");
    dos.MapDrive('F', scratch / "GONE");  // a drive whose medium is not there
  }

  // Every name a search finds, with its attribute, in the order found;
  // the error code that ended the search last.
  std::string FindAll(std::string_view pattern, uint8_t mask, uint16_t& firstError) {
    pc::Dos::Found found;
    uint32_t search = 0;
    // firstError keeps the code of FindFirst alone, so 0 means that something was found; the code
    // that later ends the loop is not passed on.
    firstError = dos.FindFirst(pattern, mask, found, search);
    std::vector<std::string> names;
    for (uint16_t error = firstError; error == 0; error = dos.FindNext(search, found)) {
      char attr[4];
      // Two hex digits and the closing zero fit in the buffer: a read-only file with attribute
      // 0x21 becomes RO.ANS:21.
      snprintf(attr, sizeof attr, "%02X", found.Attr);
      names.push_back(found.Name + ":" + attr);
    }
    // Sorting makes the result independent of the order in which the search delivers. It compares
    // the text with the attribute attached, so "..:10" comes before ".:10", because '.' is less
    // than ':'.
    std::sort(names.begin(), names.end());
    std::string all;
    for (const std::string& name : names) all += (all.empty() ? "" : " ") + name;
    return all;
  }

  // Returns at most 64 bytes, and the same "(not opened)" for whatever error Open gives. The
  // handle is closed again, so repeated calls do not use up the handle table.
  std::string ReadThrough(std::string_view path) {
    uint16_t handle = 0;
    if (dos.Open(path, pc::Dos::OpenRead, handle) != 0) return "(not opened)";
    char buffer[64];
    uint32_t done = 0;
    dos.Read(handle, buffer, sizeof buffer, done);
    dos.Close(handle);
    return std::string(buffer, done);
  }

  // Members are destroyed in reverse order, so dos goes before the folder its drives point into.
  ScratchFolder scratch;
  pc::Dos dos;
};

// Found is written the way FindAll joins its result: sorted NAME:attribute pairs with one space
// between them. Mask holds the DOS attribute bits the search allows: 0x02 hidden, 0x04 system,
// 0x08 label, 0x10 folder.
struct SearchCase {
  const char* Pattern;
  uint8_t Mask;
  const char* Found;
};

// Hidden entries and folders appear only if the mask has their bit: 0x37 lists SUB and 0x27, the
// same without 0x10, does not. Read-only does not filter, so RO.ANS:21 is found even with mask 0.
// A mask of exactly 0x08 gives the drive's label whatever the folder, while 0xFF, which also has
// that bit, lists files and no label. "*" without a dot matches names without an extension. "."
// and ".." show up in SUB but not in the root of D: or E:.
const SearchCase SearchCases[] = {
    {"D:\\*.*", 0xFF, "ART.ANS:20 HIDDEN~1.ANS:22 LONGNA~1.ANS:20 README:20 RO.ANS:21 SUB:10"},
    {"D:\\*.*", 0x37, "ART.ANS:20 HIDDEN~1.ANS:22 LONGNA~1.ANS:20 README:20 RO.ANS:21 SUB:10"},
    {"D:\\*.*", 0x27, "ART.ANS:20 HIDDEN~1.ANS:22 LONGNA~1.ANS:20 README:20 RO.ANS:21"},
    {"D:\\*.*", 0x00, "ART.ANS:20 LONGNA~1.ANS:20 README:20 RO.ANS:21"},
    {"D:\\*.ANS", 0x27, "ART.ANS:20 HIDDEN~1.ANS:22 LONGNA~1.ANS:20 RO.ANS:21"},
    {"d:\\*.ans", 0x10, "ART.ANS:20 LONGNA~1.ANS:20 RO.ANS:21"},
    {"D:\\*", 0x27, "README:20"},
    {"D:\\SUB\\*.*", 0x37, "..:10 .:10 INNER.TXT:20"},
    {"D:\\SUB\\*.*", 0x27, "INNER.TXT:20"},
    {"D:\\SUB\\..\\SUB\\..\\R*", 0xFF, "README:20"},
    {"D:\\SUB", 0x10, "SUB:10"},
    {"D:*", 0x08, "SCRATCH:08"},
    {"D:\\SUB\\*.*", 0x08, "SCRATCH:08"},
    {"C:*", 0x08, "TESSERA:08"},
    {"E:\\*.*", 0xFF, "INNER.TXT:20"},
};

TEST_F(DosKernel, FindFirstAndNextTable) {
  for (const SearchCase& row : SearchCases) {
    uint16_t error = 0;
    EXPECT_EQ(FindAll(row.Pattern, row.Mask, error), row.Found)
        << row.Pattern << " mask " << int(row.Mask);
    // Every row finds something, so the first call has to succeed as well.
    EXPECT_EQ(error, 0) << row.Pattern;
  }
}

// Error is what FindFirst itself returns, before a single FindNext.
struct SearchErrorCase {
  const char* Pattern;
  uint8_t Mask;
  uint16_t Error;
};

// The codes tell how far the lookup came. An unmapped letter is InvalidDrive, a folder part that
// is missing, is a file or holds a wildcard is PathNotFound, and a good folder with no match is
// NoMoreFiles. F: is mapped, so its missing folder counts as a bad path and not as a bad drive.
const SearchErrorCase SearchErrorCases[] = {
    {"D:\\*.XYZ", 0x27, pc::Dos::NoMoreFiles},
    {"E:*", 0x08, pc::Dos::NoMoreFiles},  // mapped, but no label
    {"D:\\NOSUCH\\*.*", 0xFF, pc::Dos::PathNotFound},
    {"D:\\ART.ANS\\*.*", 0xFF, pc::Dos::PathNotFound},  // a file is no folder
    {"D:\\S*\\*.*", 0xFF, pc::Dos::PathNotFound},
    {"D:\\SUB\\", 0xFF, pc::Dos::FileNotFound},  // no name to look for
    {"D:", 0xFF, pc::Dos::FileNotFound},
    {"Q:*", 0x08, pc::Dos::InvalidDrive},
    {"Q:\\*.*", 0xFF, pc::Dos::InvalidDrive},
    {"1:\\*.*", 0xFF, pc::Dos::InvalidDrive},
    {"F:\\*.*", 0xFF, pc::Dos::PathNotFound},
};

TEST_F(DosKernel, FindFirstErrorTable) {
  for (const SearchErrorCase& row : SearchErrorCases) {
    uint16_t error = 0;
    // Called for its error alone; the names it returns are dropped.
    FindAll(row.Pattern, row.Mask, error);
    EXPECT_EQ(error, row.Error) << row.Pattern << " mask " << int(row.Mask);
  }
}

TEST_F(DosKernel, FindNextEndsWithNoMoreFilesAndStaysThere) {
  pc::Dos::Found found;
  uint32_t search = 0;
  ASSERT_EQ(dos.FindFirst("D:\\SUB\\*.TXT", 0x27, found, search), 0);
  EXPECT_EQ(found.Name, "INNER.TXT");
  EXPECT_EQ(found.Size, 5u);
  // The one match is used up. Asking again has to give the same answer, and so does 0, the value a
  // caller's search variable starts with.
  EXPECT_EQ(dos.FindNext(search, found), pc::Dos::NoMoreFiles);
  EXPECT_EQ(dos.FindNext(search, found), pc::Dos::NoMoreFiles);
  EXPECT_EQ(dos.FindNext(0, found), pc::Dos::NoMoreFiles);
}

// Both searches use the same pc::Dos, so a listing kept from the first one must not hide the file
// written in between.
TEST_F(DosKernel, ASearchSeesFilesMadeJustBefore) {
  uint16_t error = 0;
  EXPECT_EQ(FindAll("D:\\SUB\\*.*", 0x27, error), "INNER.TXT:20");
  scratch.Write("SUB/b.txt");
  EXPECT_EQ(FindAll("D:\\SUB\\*.*", 0x27, error), "B.TXT:20 INNER.TXT:20");
}

TEST_F(DosKernel, SearchesAreRelativeToTheCurrentDirectory) {
  ASSERT_EQ(dos.ChangeDirectory("D:\\SUB"), 0);
  uint16_t error = 0;
  // Without a backslash after the colon the pattern starts at D:'s current directory, here SUB;
  // "..\" then climbs from there back to the root, where ART.ANS is.
  EXPECT_EQ(FindAll("D:*.TXT", 0x27, error), "INNER.TXT:20");
  EXPECT_EQ(FindAll("D:..\\A*.*", 0x27, error), "ART.ANS:20");
}

// Each content differs by file, so the text read shows which host file a path reached. Case does
// not matter, "/" works like "\", and ".." is resolved along the way.
TEST_F(DosKernel, FilesOpenThroughTheirDosNames) {
  EXPECT_EQ(ReadThrough("D:\\LONGNA~1.ANS"), "long");
  EXPECT_EQ(ReadThrough("d:\\longna~1.ans"), "long");
  EXPECT_EQ(ReadThrough("D:\\SUB\\INNER.TXT"), "inner");
  EXPECT_EQ(ReadThrough("D:/sub/../README"), "text");
  EXPECT_EQ(ReadThrough("E:\\INNER.TXT"), "inner");
  ASSERT_EQ(dos.ChangeDirectory("D:\\SUB"), 0);
  EXPECT_EQ(ReadThrough("D:INNER.TXT"), "inner");
}

struct OpenErrorCase {
  const char* Path;
  uint8_t Access;
  uint16_t Error;
};

// Open does not expand wildcards, so *.ANS is not found although files match it. A folder exists
// but cannot be opened as a file, which gives AccessDenied. In the last row the file is there, so
// the error comes from the access value 3 alone; DOS knows 0, 1 and 2.
const OpenErrorCase OpenErrorCases[] = {
    {"D:\\NOSUCH.ANS", pc::Dos::OpenRead, pc::Dos::FileNotFound},
    {"D:\\long name.ans", pc::Dos::OpenRead,
     pc::Dos::FileNotFound},  // DOS knows it by its alias only
    {"D:\\*.ANS", pc::Dos::OpenRead, pc::Dos::FileNotFound},
    {"D:\\NOSUCH\\ART.ANS", pc::Dos::OpenRead, pc::Dos::PathNotFound},
    {"D:\\SUB", pc::Dos::OpenRead, pc::Dos::AccessDenied},
    {"D:\\RO.ANS", pc::Dos::OpenReadWrite, pc::Dos::AccessDenied},
    {"D:\\RO.ANS", pc::Dos::OpenWrite, pc::Dos::AccessDenied},
    {"Q:\\ART.ANS", pc::Dos::OpenRead, pc::Dos::InvalidDrive},
    {"D:\\ART.ANS", 3, pc::Dos::InvalidAccess},
};

TEST_F(DosKernel, OpenErrorTable) {
  for (const OpenErrorCase& row : OpenErrorCases) {
    uint16_t handle = 0;
    EXPECT_EQ(dos.Open(row.Path, row.Access, handle), row.Error) << row.Path;
  }
  // The same file opens for reading, so the refusals in the table come from the write access asked
  // for.
  EXPECT_EQ(ReadThrough("D:\\RO.ANS"), "locked");
}

TEST_F(DosKernel, NonFilesDoNotExist) {
  // Opening a pipe for reading blocks until a writer comes, so its kind has to be known before it
  // is opened; otherwise the test would hang here.
  ASSERT_EQ(mkfifo((scratch / "pipe.ans").c_str(), 0644), 0);
  ASSERT_EQ(symlink("nowhere", (scratch / "broken.ans").c_str()), 0);
  uint16_t error = 0;
  EXPECT_EQ(FindAll("D:\\*.ANS", 0x27, error),
            "ART.ANS:20 HIDDEN~1.ANS:22 LONGNA~1.ANS:20 RO.ANS:21");
  uint16_t handle = 0;
  EXPECT_EQ(dos.Open("D:\\PIPE.ANS", pc::Dos::OpenRead, handle), pc::Dos::FileNotFound);
}

// Whatever the host names hold, each gets a DOS name of its own that leads
// back to that very file, and links that go nowhere or round in a circle
// neither exist nor stop a search.
TEST_F(DosKernel, HostileHostNamesEachOpenTheirOwnFile) {
  // Each file holds its own name as content, so what is read back proves which file was opened.
  // The names cover control bytes, bytes that are not UTF-8, 255 characters, and three that differ
  // only in case, which needs a host file system that tells case apart.
  const std::string names[] = {
      "line\nbreak.ans", "\x01\x1B[31m.ans", "\xFF\xFE\x80.ans", std::string(255, 'n'),
      "Twin.ans",        "TWIN.ANS",         "twin.ans",         "dots...ans",
      " lead.ans"};
  ScratchFolder hostile;
  for (const std::string& name : names) hostile.Write(name, name);
  // This link points to itself and can never be resolved, while "self" leads back to its own
  // folder: a valid folder, which the mask 0x27 keeps out of the search but which a path may pass
  // through.
  ASSERT_EQ(symlink("circle.ans", (hostile / "circle.ans").c_str()), 0);
  ASSERT_EQ(symlink(".", (hostile / "self").c_str()), 0);
  dos.MapDrive('H', hostile.Path());

  pc::Dos::Found found;
  uint32_t search = 0;
  std::vector<std::string> contents;
  for (uint16_t error = dos.FindFirst("H:\\*.*", 0x27, found, search); error == 0;
       error = dos.FindNext(search, found)) {
    EXPECT_TRUE(pc::FitsShortName(found.Name)) << found.Name;
    // This opens and closes a file while the search is still running, so the search must keep its
    // place across other calls.
    contents.push_back(ReadThrough("H:\\" + found.Name));
  }
  std::vector<std::string> expected(std::begin(names), std::end(names));
  // ReadThrough stops at 64 bytes, so the name of 255 letters is expected back as its first 64.
  for (std::string& name : expected) name.resize(std::min<std::size_t>(name.size(), 64));
  std::sort(expected.begin(), expected.end());
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, expected);
  // Each SELF leads to the same folder again. TWIN.ANS already is a valid DOS name and keeps it;
  // Twin.ans and twin.ans have to take others.
  EXPECT_EQ(ReadThrough("H:\\SELF\\SELF\\SELF\\TWIN.ANS"), "TWIN.ANS");
}

TEST_F(DosKernel, AFileGoneSinceTheListingIsNotFound) {
  uint16_t error = 0;
  EXPECT_EQ(FindAll("D:\\A*.*", 0x27, error), "ART.ANS:20");
  // Removed behind the back of dos, after a search has listed it: Open must go by the host and not
  // by that earlier listing.
  std::filesystem::remove(scratch / "ART.ANS");
  uint16_t handle = 0;
  EXPECT_EQ(dos.Open("D:\\ART.ANS", pc::Dos::OpenRead, handle), pc::Dos::FileNotFound);
}

TEST_F(DosKernel, CreateMakesOrEmptiesAndDeleteRemoves) {
  uint16_t handle = 0;
  // A new file gets its DOS name in capitals on the host, which is why it is read back as NEW.TXT.
  ASSERT_EQ(dos.Create("D:\\SUB\\new.txt", handle), 0);
  uint32_t done = 0;
  dos.Write(handle, "abc", 3, done);
  ASSERT_EQ(dos.Close(handle), 0);
  EXPECT_EQ(scratch.Read("SUB/NEW.TXT"), "abc");

  ASSERT_EQ(dos.Create("D:\\LONGNA~1.ANS", handle), 0);  // the existing host file, emptied
  ASSERT_EQ(dos.Close(handle), 0);
  EXPECT_EQ(scratch.Read("long name.ans"), "");

  // In code page 437 byte 0x81 is a small u with diaeresis, whose capital is 0x9A, and 0xFF is the
  // no-break space. The host name therefore has U+00A0 and U+00DC, and the file answers to 0x81
  // and 0x9A alike.
  ASSERT_EQ(dos.Create("D:\\\xFF\x81.TXT", handle), 0);  // the host spells it in UTF-8
  ASSERT_EQ(dos.Close(handle), 0);
  EXPECT_TRUE(scratch.Exists("\u00A0\u00DC.TXT"));
  EXPECT_EQ(ReadThrough("D:\\\xFF\x9A.TXT"), "");
  EXPECT_EQ(dos.Delete("D:\\\xFF\x81.TXT"), 0);

  EXPECT_EQ(dos.Create("D:\\RO.ANS", handle), pc::Dos::AccessDenied);
  // "+" is not allowed in a DOS name, so no file can be made under this one.
  EXPECT_EQ(dos.Create("D:\\A+B.TXT", handle), pc::Dos::PathNotFound);
  EXPECT_EQ(dos.Create("D:\\NOSUCH\\X.TXT", handle), pc::Dos::PathNotFound);

  EXPECT_EQ(dos.Delete("D:\\SUB\\NEW.TXT"), 0);
  EXPECT_FALSE(scratch.Exists("SUB/NEW.TXT"));
  EXPECT_EQ(dos.Delete("D:\\SUB\\NEW.TXT"), pc::Dos::FileNotFound);
  // The host itself would let a 0444 file be unlinked, since that depends on the permissions of
  // its folder, so the refusal has to come from Dos.
  EXPECT_EQ(dos.Delete("D:\\RO.ANS"), pc::Dos::AccessDenied);
  EXPECT_EQ(dos.Delete("D:\\SUB"), pc::Dos::AccessDenied);
  EXPECT_EQ(dos.Delete("D:\\NOSUCH\\X"), pc::Dos::PathNotFound);
}

TEST_F(DosKernel, HandlesRunOutAndCloseOnce) {
  std::vector<uint16_t> handles;
  uint16_t handle = 0, error = 0;
  // Opens the same file again and again until an error ends the loop; that error is checked below.
  while ((error = dos.Open("D:\\ART.ANS", pc::Dos::OpenRead, handle)) == 0)
    handles.push_back(handle);
  EXPECT_EQ(error, pc::Dos::TooManyOpenFiles);
  EXPECT_EQ(handles.size(), 15u);  // 20 handles, the first five for the standard devices
  EXPECT_EQ(handles.front(), 5);
  EXPECT_EQ(dos.Close(handles.front()), 0);
  EXPECT_EQ(dos.Close(handles.front()), pc::Dos::InvalidHandle);
  uint32_t value = 0;
  // Handle 0 belongs to a standard device and has no size, and 999 lies beyond the table; both
  // count as invalid handles.
  EXPECT_EQ(dos.Size(0, value), pc::Dos::InvalidHandle);
  EXPECT_EQ(dos.Seek(999, 0), pc::Dos::InvalidHandle);
}

TEST_F(DosKernel, CurrentDirectories) {
  std::string path;
  ASSERT_EQ(dos.CurrentDirectory('D', path), 0);
  EXPECT_EQ(path, "D:\\");
  ASSERT_EQ(dos.ChangeDirectory("d:\\sub"), 0);
  ASSERT_EQ(dos.CurrentDirectory('D', path), 0);
  // The path comes back in capitals, however the caller spelled it.
  EXPECT_EQ(path, "D:\\SUB");
  EXPECT_EQ(dos.ChangeDirectory("D:\\ART.ANS"), pc::Dos::PathNotFound);
  EXPECT_EQ(dos.ChangeDirectory("Q:\\"), pc::Dos::InvalidDrive);
  EXPECT_EQ(dos.CurrentDirectory('Q', path), pc::Dos::InvalidDrive);
}

TEST(DosDriveC, IsTheHostRootWithTheWorkingDirectoryAsCurrent) {
  ScratchFolder scratch;
  scratch.Folder("Long Folder/inner");
  const std::string saved = std::filesystem::current_path();
  // The constructor takes the working directory as C:'s current one. It is set back at once, since
  // it belongs to the whole process, and dos has to go on with what it saw.
  std::filesystem::current_path(scratch / "Long Folder/inner");
  pc::Dos dos;
  std::filesystem::current_path(saved);

  std::string path;
  ASSERT_EQ(dos.CurrentDirectory('C', path), 0);
  // "Long Folder" loses its space, is cut to six characters and gets a number, which gives
  // LONGFO~1.
  EXPECT_EQ(path, dos.DosPathOf(scratch.Path()) + "\\LONGFO~1\\INNER");
  EXPECT_EQ(path.rfind("C:\\", 0), 0u);
  scratch.Write("Long Folder/inner/x.txt", "found");
  uint16_t handle = 0;
  // A bare name is looked up in the current directory of the current drive, and the file was made
  // only after dos had started.
  EXPECT_EQ(dos.Open("X.TXT", pc::Dos::OpenRead, handle), 0);
  EXPECT_EQ(dos.Open("C:\\..\\..", pc::Dos::OpenRead, handle), pc::Dos::FileNotFound);
}

// Starting in a folder names the folders above it from their names alone:
// none of their files is opened, as a listing opens each to tell an archive,
// and the names are those their listings give.
TEST(DosDriveC, StartingInAFolderOpensNoFileAboveIt) {
  ScratchFolder scratch;
  // Both names shorten to LONGFO, so they get ~1 and ~2. The folder started in lies below the
  // second, so its number can be right only if its neighbour is taken into account.
  scratch.Make({"Long Folder A/", "Long Folder B/deep/"});
  scratch.Write("top.ans", std::string(200, 'a'));  // large enough to be a pack
  scratch.Write("Long Folder B/beside.ans", std::string(200, 'a'));
  // The watches start after the files are written, so writing them does not count as an open.
  HostOpens top(scratch.Path()), above(scratch / "Long Folder B");
  // Without a running watch the counts of 0 below would prove nothing.
  ASSERT_TRUE(top.Watching() && above.Watching());
  const std::string saved = std::filesystem::current_path();
  std::filesystem::current_path(scratch / "Long Folder B/deep");
  pc::Dos dos;
  std::filesystem::current_path(saved);

  std::string path;
  ASSERT_EQ(dos.CurrentDirectory('C', path), 0);
  EXPECT_TRUE(path.ends_with("\\LONGFO~2\\DEEP")) << path;
  EXPECT_EQ(top.Of("top.ans"), 0);
  EXPECT_EQ(above.Of("beside.ans"), 0);
  uint16_t handle = 0;
  ASSERT_EQ(dos.Open("..\\BESIDE.ANS", pc::Dos::OpenRead, handle), 0) << "the folder's own listing";
  dos.Close(handle);
  pc::Dos::Found found;
  uint32_t search = 0;
  // Two levels up from DEEP is the scratch folder itself, so this lists it in full and checks that
  // LONGFO~2 is a folder there too.
  ASSERT_EQ(dos.FindFirst("..\\..\\LONGFO~2", pc::DosDirectory, found, search), 0);
  EXPECT_EQ(found.Attr, pc::DosDirectory) << "the whole listing names it alike";
}

TEST(DosDriveC, OnlyMappedDrivesAnswer) {
  // Nothing is mapped by hand, so C: is the one drive with a label to find.
  pc::Dos dos;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    pc::Dos::Found found;
    uint32_t search = 0;
    const uint16_t error = dos.FindFirst(std::string{letter} + ":*", 0x08, found, search);
    EXPECT_EQ(error, letter == 'C' ? 0 : pc::Dos::InvalidDrive) << letter;
  }
}

// Six levels of folders with long names, each FOLDER~1 to DOS, below a
// scratch folder: a DOS path of more than 64 characters.
// A file reached alone has a drive whose root shows it and nothing else of
// its folder, in which nothing is made or erased.
TEST_F(DosKernel, ALoneFileIsTheOneEntryOfADriveOfItsOwn) {
  // The fixture holds D:, E: and F:, the last even though its folder is missing, so the first lone
  // file gets G: and the next one H:.
  const std::string lone = dos.DosPathOfLoneFile(scratch / "long name.ans");
  EXPECT_EQ(lone, "G:\\LONGNA~1.ANS") << "the next free letter; the name it would have alone";
  EXPECT_EQ(dos.DosPathOfLoneFile(scratch / "long name.ans"), lone) << "the same drive again";
  EXPECT_EQ(dos.DosPathOfLoneFile(scratch / "ART.ANS"), "H:\\ART.ANS");
  EXPECT_EQ(ReadThrough(lone), "long");
  uint16_t error = 0;
  EXPECT_EQ(FindAll("G:\\*.*", 0x37, error), "LONGNA~1.ANS:20");
  EXPECT_EQ(ReadThrough("G:\\README"), "(not opened)") << "its neighbours are not there";
  uint16_t handle = 0;
  EXPECT_EQ(dos.Open("G:\\SUB\\INNER.TXT", pc::Dos::OpenRead, handle), pc::Dos::PathNotFound);
  EXPECT_EQ(dos.Create("G:\\NEW.TXT", handle), pc::Dos::AccessDenied);
  // The error code alone is not enough: the host folder is checked too, to see that nothing was
  // made or removed.
  EXPECT_FALSE(scratch.Exists("NEW.TXT"));
  EXPECT_EQ(dos.Delete(lone), pc::Dos::AccessDenied);
  EXPECT_TRUE(scratch.Exists("long name.ans"));
  std::filesystem::remove(scratch / "long name.ans");
  // The drive outlives its file, so the answer is a missing file and not an invalid drive.
  EXPECT_EQ(dos.Open(lone, pc::Dos::OpenRead, handle), pc::Dos::FileNotFound);
}

// Each level shortens to FOLDER~1, so six of them with their backslashes take 54 characters, on
// top of the scratch folder's own path. The drives that tests see appear here come from calls to
// DosPathOf, not from the constructor.
class DosSubstitutedDrives : public ::testing::Test {
 protected:
  // Levels(2) gives "folder, long/folder, long": no slash at either end, so callers add their own
  // when joining.
  static std::string Levels(int count) {
    std::string path;
    for (int k = 0; k < count; ++k) path += (k > 0 ? "/" : "") + std::string("folder, long");
    return path;
  }
  DosSubstitutedDrives() {
    scratch.Write(deep + "/deep.ans", "deep");
    scratch.Write(deep + "/sub/sub.ans", "sub");
    scratch.Write(deep + "/" + Levels(7) + "/deepest.ans");
  }
  ScratchFolder scratch;
  const std::string deep = Levels(6);
  pc::Dos dos;
};

TEST_F(DosSubstitutedDrives, AFolderTooDeepToNameIsTheRootOfTheNextFreeDrive) {
  dos.MapDrive('D', scratch.Path());  // taken: the next free letter is E:
  // DosPathOf maps a drive as a side effect when the path would be too long, so the order of these
  // calls decides the letters. D: already holds the scratch folder, but a drive set by MapDrive is
  // not used to shorten the path.
  const std::string root = dos.DosPathOf(scratch / deep);
  EXPECT_EQ(root, "E:\\");
  EXPECT_EQ(dos.DosPathOf(scratch / deep), "E:\\") << "the same folder, the same drive";
  EXPECT_EQ(dos.DosPathOf(scratch / (deep + "/deep.ans")), "E:\\DEEP.ANS");
  EXPECT_EQ(dos.DosPathOf(scratch / (deep + "/sub")), "E:\\SUB") << "below it, through it";
  // Seven names of 8 characters, six backslashes and "E:\" make 65 characters, one more than 64,
  // so another drive is needed.
  const std::string deepest = dos.DosPathOf(scratch / (deep + "/" + Levels(7)));
  EXPECT_EQ(deepest, "F:\\") << "seven more levels do not fit below E:";
  EXPECT_EQ(dos.DosPathOf(scratch.Path()).rfind("C:\\", 0), 0u) << "C: stays the host root";

  uint16_t handle = 0;
  ASSERT_EQ(dos.Open("E:\\SUB\\SUB.ANS", pc::Dos::OpenRead, handle), 0);
  char text[4] = {};
  uint32_t done = 0;
  dos.Read(handle, text, 3, done);
  EXPECT_EQ(std::string(text, done), "sub");
  dos.Close(handle);

  // Like a substituted drive on a real PC: the disk's label, "." and "..".
  pc::Dos::Found found;
  uint32_t search = 0;
  ASSERT_EQ(dos.FindFirst("E:*", 0x08, found, search), 0);
  EXPECT_EQ(found.Name, pc::Dos::DriveCLabel);
  std::vector<std::string> names;
  for (uint16_t error = dos.FindFirst("E:\\*.*", 0x37, found, search); error == 0;
       error = dos.FindNext(search, found)) {
    names.push_back(found.Name);
  }
  std::sort(names.begin(), names.end());
  // A drive mapped by hand shows no dots in its root, but this one stands for a folder further
  // down the disk and does. FOLDER~1 is the first of the seven deeper levels.
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "DEEP.ANS", "FOLDER~1", "SUB"}));
}

TEST_F(DosSubstitutedDrives, DotDotAboveTheRootLeadsToTheHostFolderAbove) {
  ASSERT_EQ(dos.DosPathOf(scratch / deep), "D:\\");
  std::string reached;
  ASSERT_EQ(dos.ReachFolder("D:\\..", reached), 0);
  // How long the scratch folder's own path is depends on the host, so the parent is compared with
  // what DosPathOf says and not with a fixed string.
  const std::string parent = dos.DosPathOf(scratch / Levels(5));
  EXPECT_EQ(reached, parent);
  EXPECT_LE(reached.size(), pc::Dos::MaxFolderPath);
  ASSERT_EQ(dos.ReachFolder("D:\\SUB\\..\\..", reached), 0);
  EXPECT_EQ(reached, parent);
  ASSERT_EQ(dos.ReachFolder("D:\\SUB", reached), 0);
  EXPECT_EQ(reached, "D:\\SUB");
  EXPECT_EQ(dos.ReachFolder("D:\\DEEP.ANS", reached), pc::Dos::PathNotFound);
  EXPECT_EQ(dos.ReachFolder("D:\\NONE", reached), pc::Dos::PathNotFound);

  // A drive's own current directory never leaves it.
  ASSERT_EQ(dos.ChangeDirectory("D:\\..\\SUB"), 0);
  std::string current;
  dos.CurrentDirectory('D', current);
  // ChangeDirectory stops ".." at the root of the drive, so the path ends in D:\SUB, where
  // ReachFolder would have climbed to the host folder above.
  EXPECT_EQ(current, "D:\\SUB");
  ASSERT_EQ(dos.ReachFolder("C:\\..", reached), 0);
  EXPECT_EQ(reached, "C:\\") << "nothing is above the host root";
}

TEST_F(DosSubstitutedDrives, AStartFolderTooDeepToNameIsTheCurrentDrive) {
  const std::string saved = std::filesystem::current_path();
  std::filesystem::current_path(scratch / deep);
  // A second pc::Dos is needed, because the fixture's own was constructed before the working
  // directory changed.
  pc::Dos started;
  std::filesystem::current_path(saved);
  EXPECT_EQ(started.CurrentDrive(), 'D');
  std::string path;
  ASSERT_EQ(started.CurrentDirectory('D', path), 0);
  EXPECT_EQ(path, "D:\\");
  uint16_t handle = 0;
  EXPECT_EQ(started.Open("DEEP.ANS", pc::Dos::OpenRead, handle), 0);
}

TEST_F(DosSubstitutedDrives, WhenEveryLetterIsTakenTheLongPathIsAllThereIs) {
  // With D: to Z: taken no drive can be added, and DosPathOf returns the overlong path on C:
  // instead of failing.
  for (char letter = 'D'; letter <= 'Z'; ++letter) dos.MapDrive(letter, scratch.Path());
  const std::string path = dos.DosPathOf(scratch / deep);
  EXPECT_GT(path.size(), pc::Dos::MaxFolderPath);
  EXPECT_EQ(path.rfind("C:\\", 0), 0u);
}
// The free space is that of the disk holding the file, the private file's
// in its own folder; nothing can be told of a file that is not there.
TEST_F(DosKernel, DiskFreeIsThatOfTheDiskHoldingTheFile) {
  struct statvfs fs {};
  ASSERT_EQ(statvfs(scratch.Path().c_str(), &fs), 0);
  // f_bavail counts blocks of f_frsize bytes that ordinary users may fill; both are widened to 64
  // bits before the product is formed.
  const int64_t free = static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize);
  EXPECT_NEAR(static_cast<double>(dos.DiskFree("D:\\ART.ANS")), static_cast<double>(free),
              64.0 * 1024 * 1024);  // others write meanwhile
  EXPECT_EQ(dos.DiskFree("D:\\MISSING.ANS"), -1);
  EXPECT_EQ(dos.DiskFree(pc::Dos::PrivateFileName), -1) << "not made yet";
  uint16_t handle = 0;
  ASSERT_EQ(dos.Create(pc::Dos::PrivateFileName, handle), 0);
  // The private file may lie on another disk than the scratch folder, so only the sign is checked,
  // not the amount.
  EXPECT_GE(dos.DiskFree(pc::Dos::PrivateFileName), 0);
  dos.Close(handle);
}

}  // namespace
