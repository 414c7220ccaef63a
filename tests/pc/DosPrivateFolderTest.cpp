#include <gtest/gtest.h>

#include <sys/stat.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pc/Dos.h"
#include "pc/DosPrivateFolder.h"
#include "support/ScratchFolder.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

TEST(DosPrivateFolder, HoldsTheFixedNameOnlyTheUserCanReach) {
  std::string folder;
  {
    pc::Dos dos;
    uint16_t handle = 0;
    EXPECT_EQ(dos.Open("C:\\__ANSI__.TMP", pc::Dos::OpenRead, handle), pc::Dos::FileNotFound);
    EXPECT_TRUE(dos.PrivateFolder().Folder().empty());  // made on first use only

    ASSERT_EQ(dos.Create("c:\\__ansi__.tmp", handle), 0);
    uint32_t done = 0;
    ASSERT_EQ(dos.Write(handle, "cells", 5, done), 0);
    ASSERT_EQ(dos.Close(handle), 0);
    folder = dos.PrivateFolder().Folder();
    ASSERT_FALSE(folder.empty());

    struct stat st {};
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, geteuid());
    ASSERT_EQ(stat((folder + "/__ANSI__.TMP").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 5);
    EXPECT_EQ(st.st_mode & 077, 0u);

    ASSERT_EQ(dos.Open("C:\\__ANSI__.TMP", pc::Dos::OpenRead, handle), 0);
    EXPECT_EQ(dos.Close(handle), 0);
    EXPECT_EQ(dos.Delete("C:\\__ANSI__.TMP"), 0);
    EXPECT_FALSE(Exists(folder + "/__ANSI__.TMP"));
    EXPECT_EQ(dos.Delete("C:\\__ANSI__.TMP"), pc::Dos::FileNotFound);

    ASSERT_EQ(dos.Create("C:\\__ANSI__.TMP", handle), 0);  // left open and on disk
  }
  EXPECT_FALSE(Exists(folder));
}

// Made again after an erase, the file takes the old one's storage and reads
// as new: empty, a gap past its end as zeros, no old byte at any place, and
// on the disk exactly as long as what was written.
TEST(DosPrivateFolder, AFileMadeAgainReusesTheStorageButNotTheBytes) {
  pc::Dos dos;
  uint16_t handle = 0;
  uint32_t done = 0;
  const std::string old(100'000, 'o');
  ASSERT_EQ(dos.Create("C:\\__ANSI__.TMP", handle), 0);
  ASSERT_EQ(dos.Write(handle, old.data(), static_cast<uint32_t>(old.size()), done), 0);
  ASSERT_EQ(dos.Close(handle), 0);
  const int64_t freeWithTheFile = dos.DiskFree("C:\\__ANSI__.TMP");
  ASSERT_EQ(dos.Delete("C:\\__ANSI__.TMP"), 0);
  EXPECT_EQ(dos.Open("C:\\__ANSI__.TMP", pc::Dos::OpenRead, handle), pc::Dos::FileNotFound);

  for (const uint32_t gapAt : {50'000u, 3u}) {  // far past the window, and inside it
    ASSERT_EQ(dos.Create("C:\\__ANSI__.TMP", handle), 0);
    // The storage kept counts as free for the file that takes it.
    EXPECT_GE(dos.DiskFree("C:\\__ANSI__.TMP"), freeWithTheFile);
    uint32_t size = 1;
    ASSERT_EQ(dos.Size(handle, size), 0);
    EXPECT_EQ(size, 0u);
    char byte = 0;
    ASSERT_EQ(dos.Read(handle, &byte, 1, done), 0);
    EXPECT_EQ(done, 0u);
    ASSERT_EQ(dos.Write(handle, "new", 3, done), 0);
    ASSERT_EQ(dos.Seek(handle, gapAt + 10), 0);
    ASSERT_EQ(dos.Write(handle, "!", 1, done), 0);
    ASSERT_EQ(dos.Seek(handle, 0), 0);
    std::string back(gapAt + 20, '?');
    ASSERT_EQ(dos.Read(handle, back.data(), static_cast<uint32_t>(back.size()), done), 0);
    back.resize(done);
    EXPECT_EQ(back, "new" + std::string(gapAt + 7, '\0') + "!") << gapAt;
    ASSERT_EQ(dos.Close(handle), 0);
    EXPECT_EQ(std::filesystem::file_size(dos.PrivateFolder().Folder() + "/__ANSI__.TMP"),
              gapAt + 11);
  }
}

// Cut off while open, as a picture that clears its screen empties the cell
// file, the file keeps its storage and no byte past the cut: written over
// many windows, some of them still on their way to the disk, then cut, it
// reads and ends on the disk as if it had only ever held what is before the
// cut and what came after.
TEST(DosPrivateFolder, ACutFileKeepsItsStorageButNoByteBeyondTheCut) {
  pc::Dos dos;
  uint16_t handle = 0;
  uint32_t done = 0;
  ASSERT_EQ(dos.Create("C:\\__ANSI__.TMP", handle), 0);
  const std::string chunk(1000, 'o');
  for (int k = 0; k < 300; ++k) ASSERT_EQ(dos.Write(handle, chunk.data(), 1000, done), 0);
  ASSERT_EQ(dos.Seek(handle, 5), 0);
  ASSERT_EQ(dos.Truncate(handle), 0);
  uint32_t size = 0;
  ASSERT_EQ(dos.Size(handle, size), 0);
  EXPECT_EQ(size, 5u);
  ASSERT_EQ(dos.Seek(handle, 40'000), 0);
  ASSERT_EQ(dos.Write(handle, "!", 1, done), 0);
  ASSERT_EQ(dos.Seek(handle, 0), 0);
  std::string back(50'000, '?');
  ASSERT_EQ(dos.Read(handle, back.data(), static_cast<uint32_t>(back.size()), done), 0);
  back.resize(done);
  EXPECT_EQ(back, "ooooo" + std::string(39'995, '\0') + "!");
  ASSERT_EQ(dos.Close(handle), 0);
  EXPECT_EQ(std::filesystem::file_size(dos.PrivateFolder().Folder() + "/__ANSI__.TMP"), 40'001u);
}

TEST(DosPrivateFolder, EveryMachineHasItsOwn) {
  pc::Dos first, second;
  uint16_t handle = 0;
  ASSERT_EQ(first.Create("C:\\__ANSI__.TMP", handle), 0);
  ASSERT_EQ(second.Create("C:\\__ANSI__.TMP", handle), 0);
  EXPECT_NE(first.PrivateFolder().Folder(), second.PrivateFolder().Folder());
}

TEST(DosPrivateFolder, IsMadeAgainWhenTakenAwayDuringTheRun) {
  std::string second;
  {
    pc::Dos dos;
    uint16_t handle = 0;
    ASSERT_EQ(dos.Create("C:\\__ANSI__.TMP", handle), 0);
    ASSERT_EQ(dos.Close(handle), 0);
    const std::string first = dos.PrivateFolder().Folder();
    std::filesystem::remove_all(first);

    EXPECT_EQ(dos.Open("C:\\__ANSI__.TMP", pc::Dos::OpenRead, handle), pc::Dos::FileNotFound);
    ASSERT_EQ(dos.Create("C:\\__ANSI__.TMP", handle), 0);
    ASSERT_EQ(dos.Close(handle), 0);
    second = dos.PrivateFolder().Folder();
    EXPECT_TRUE(Exists(second + "/__ANSI__.TMP"));
  }
  EXPECT_FALSE(Exists(second));
}

// A run that ends without destroying its machine: through exit, or from a
// signal handler, which is how a host that catches signals removes it.
TEST(DosPrivateFolder, GoesWhenTheProcessEnds) {
  ScratchFolder tmp;
  const auto makeOne = [&] {
    setenv("TMPDIR", tmp.Path().c_str(), 1);
    static pc::Dos* dos = new pc::Dos;  // never destroyed
    uint16_t handle = 0;
    // An erased file's storage waits beside the file made next: both go.
    if (dos->Create("C:\\__ANSI__.TMP", handle) != 0 || dos->Close(handle) != 0 ||
        dos->Delete("C:\\__ANSI__.TMP") != 0 || !Exists(dos->PrivateFolder().SparePath()) ||
        dos->Create("C:\\__ANSI__.TMP", handle) != 0 || dos->Close(handle) != 0 ||
        dos->Delete("C:\\__ANSI__.TMP") != 0 || dos->Create("C:\\__ANSI__.TMP", handle) != 0 ||
        !Exists(dos->PrivateFolder().Folder())) {
      std::_Exit(9);
    }
  };
  EXPECT_EXIT(
      {
        makeOne();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(std::filesystem::is_empty(tmp.Path()));

  EXPECT_EXIT(
      {
        makeOne();
        signal(SIGTERM, [](int) {
          pc::RemoveDosPrivateFolders();
          std::_Exit(3);
        });
        raise(SIGTERM);
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_TRUE(std::filesystem::is_empty(tmp.Path()));
}

// Where the folder goes: the first candidate that is an absolute path to a
// folder one may write in.
TEST(DosPrivateFolderPlace, TheFirstCandidateThatWorks) {
  ScratchFolder scratch;
  scratch.Write("a file");
  scratch.Folder("usable");
  const std::string usable = scratch / "usable";
  const struct {
    std::vector<std::string> Candidates;
    std::string Chosen;
  } cases[] = {
      {{usable}, usable},
      {{"", usable}, usable},                        // set but empty
      {{"relative/folder", usable}, usable},         // relative
      {{scratch / "missing", usable}, usable},       // missing
      {{scratch / "a file", usable}, usable},        // not a folder
      {{scratch / "a file/below", usable}, usable},  // below a file
      {{scratch / "missing", "relative"}, ""},       // none works
  };
  for (const auto& row : cases) {
    EXPECT_EQ(pc::FirstUsableTempFolder(row.Candidates), row.Chosen) << row.Candidates[0];
  }
  if (geteuid() != 0) {  // the superuser writes anywhere
    scratch.Folder("locked");
    chmod((scratch / "locked").c_str(), 0500);
    EXPECT_EQ(pc::FirstUsableTempFolder({scratch / "locked", usable}), usable);
  }
}

// TMPDIR, then XDG_RUNTIME_DIR, then /tmp; the one line said at start when
// none works names them.
// The variables as they were, back when the test ends.
struct SavedEnvironment {
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  explicit SavedEnvironment(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      const char* value = std::getenv(name);
      saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~SavedEnvironment() {
    for (const auto& [name, value] : saved) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
};

TEST(DosPrivateFolderPlace, FallsBackFromTmpdirToTheRuntimeFolderAndSaysWhenNoneWorks) {
  const SavedEnvironment saved{"TMPDIR", "XDG_RUNTIME_DIR"};
  ScratchFolder runtime;
  setenv("TMPDIR", "not/absolute", 1);
  setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
  EXPECT_EQ(pc::TempFolderCandidates(),
            (std::vector<std::string>{"not/absolute", runtime.Path(), "/tmp"}));
  EXPECT_EQ(pc::DosPrivateFolderProblem(), "");
  {
    pc::Dos dos;
    uint16_t handle = 0;
    ASSERT_EQ(dos.Create("C:\\__ANSI__.TMP", handle), 0);
    EXPECT_EQ(dos.PrivateFolder().Folder().rfind(runtime.Path() + "/", 0), 0u);
  }
  unsetenv("XDG_RUNTIME_DIR");
  unsetenv("TMPDIR");
  EXPECT_EQ(pc::TempFolderCandidates(), (std::vector<std::string>{"/tmp"}));
  EXPECT_EQ(pc::DosPrivateFolderProblem({"rel", "/none"}),
            "no folder for temporary files: none of rel, /none is a writable folder given by an "
            "absolute path");
}

}  // namespace
