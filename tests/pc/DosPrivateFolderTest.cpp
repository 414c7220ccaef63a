#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// What DOS counts as free for the cell file beyond the free space of the
// disk it is on. Other tests write to that disk meanwhile: the disk's is
// taken on each side of the count until it stood still across it.
int64_t CountedBeyondTheDisk(pc::Dos& dos) {
  const auto diskFree = [&dos] {
    struct statvfs fs {};
    statvfs(dos.PrivateFolder().Folder().c_str(), &fs);
    return static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize);
  };
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const int64_t before = diskFree();
    const int64_t counted = dos.DiskFree("C:\\__ANSI__.TMP");
    if (diskFree() == before) return counted - before;
  }
  return -1;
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
  ASSERT_EQ(dos.Delete("C:\\__ANSI__.TMP"), 0);
  EXPECT_EQ(dos.Open("C:\\__ANSI__.TMP", pc::Dos::OpenRead, handle), pc::Dos::FileNotFound);

  for (const uint32_t gapAt : {50'000u, 3u}) {  // far past the window, and inside it
    ASSERT_EQ(dos.Create("C:\\__ANSI__.TMP", handle), 0);
    // The storage kept counts as free for the file that takes it: the old
    // bytes it was made over, all of them still on the disk.
    const auto kept = std::filesystem::file_size(dos.PrivateFolder().Folder() + "/__ANSI__.TMP");
    EXPECT_GE(CountedBeyondTheDisk(dos), static_cast<int64_t>(kept));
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
// cut and what came after, whether that lands far from the last window or
// in it, the window still in memory.
TEST(DosPrivateFolder, ACutFileKeepsItsStorageButNoByteBeyondTheCut) {
  for (const uint32_t writeAt : {40'000u, 295'000u}) {
    SCOPED_TRACE(writeAt);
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
    ASSERT_EQ(dos.Seek(handle, writeAt), 0);
    ASSERT_EQ(dos.Write(handle, "!", 1, done), 0);
    ASSERT_EQ(dos.Seek(handle, 0), 0);
    std::string back(writeAt + 10'000, '?');
    ASSERT_EQ(dos.Read(handle, back.data(), static_cast<uint32_t>(back.size()), done), 0);
    back.resize(done);
    ASSERT_EQ(back.size(), writeAt + 1);
    EXPECT_EQ(back.substr(0, 5), "ooooo");
    EXPECT_EQ(back.find_first_not_of('\0', 5), writeAt) << "an old byte shows through";
    EXPECT_EQ(back.back(), '!');
    ASSERT_EQ(dos.Close(handle), 0);
    EXPECT_EQ(std::filesystem::file_size(dos.PrivateFolder().Folder() + "/__ANSI__.TMP"),
              writeAt + 1);
  }
}

// A window written past the end of the file holds up the gap before it:
// cut off before that window, the file still reaches the cut, the gap read
// as zeros through a large read and a window alike.
TEST(DosPrivateFolder, ACutBeforeAWindowWrittenPastTheEndKeepsTheGapBeforeIt) {
  pc::Dos dos;
  uint16_t handle = 0;
  uint32_t done = 0;
  ASSERT_EQ(dos.Create("C:\\__ANSI__.TMP", handle), 0);
  ASSERT_EQ(dos.Write(handle, "head", 4, done), 0);
  ASSERT_EQ(dos.Seek(handle, 53'757), 0);
  ASSERT_EQ(dos.Write(handle, "tail", 4, done), 0);
  ASSERT_EQ(dos.Seek(handle, 39'974), 0);
  ASSERT_EQ(dos.Truncate(handle), 0);
  std::string back(39'975, '?');
  ASSERT_EQ(dos.Seek(handle, 0), 0);
  ASSERT_EQ(dos.Read(handle, back.data(), static_cast<uint32_t>(back.size()), done), 0);
  back.resize(done);
  ASSERT_EQ(back.size(), 39'974u);
  EXPECT_EQ(back.substr(0, 4), "head");
  EXPECT_EQ(back.find_first_not_of('\0', 4), std::string::npos);
  ASSERT_EQ(dos.Seek(handle, 39'900), 0);
  ASSERT_EQ(dos.Read(handle, back.data(), 100, done), 0);
  EXPECT_EQ(done, 74u);
  uint32_t size = 0;
  ASSERT_EQ(dos.Size(handle, size), 0);
  EXPECT_EQ(size, 39'974u);
  ASSERT_EQ(dos.Close(handle), 0);
  EXPECT_EQ(std::filesystem::file_size(dos.PrivateFolder().Folder() + "/__ANSI__.TMP"), 39'974u);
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

// A small tmpfs of the test's own, mounted on a folder and gone with the
// object, which can be filled to its last byte: a full disk needs the
// superuser, and without one the test says it is skipped.
class SmallDisk {
 public:
  explicit SmallDisk(const std::string& at) : at_(at) {
    std::filesystem::create_directory(at_);
    mounted_ = geteuid() == 0 && mount("tessera-test", at_.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount2(at_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool Mounted() const { return mounted_; }
  // Writes a file until the disk refuses another byte.
  void Fill() const {
    const int fd = open((at_ + "/fill").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const std::string block(4096, 'f');
    for (std::size_t size = block.size(); size > 0; size /= 2) {
      while (write(fd, block.data(), size) == static_cast<ssize_t>(size)) {}
    }
    close(fd);
  }
  void Empty() const { unlink((at_ + "/fill").c_str()); }

 private:
  std::string at_;
  bool mounted_ = false;
};

bool IsIn(const std::string& folder, const std::string& root) {
  return folder.rfind(root + "/", 0) == 0;
}

// A disk that fills after the folder was made: the next cell file goes to a
// place with room, unless the storage the file keeps there is room enough.
TEST(DosPrivateFolderPlace, MovesOnFromADiskThatFilledUnlessItsKeptStorageIsRoomEnough) {
  const SavedEnvironment saved{"TMPDIR", "XDG_RUNTIME_DIR"};
  ScratchFolder scratch;
  scratch.Folder("roomy");
  const SmallDisk disk(scratch / "small");
  if (!disk.Mounted()) GTEST_SKIP() << "no small tmpfs to fill: it takes the superuser";
  setenv("TMPDIR", (scratch / "small").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (scratch / "roomy").c_str(), 1);
  const struct {
    uint32_t Kept;  // the bytes the last picture left in the file
    bool Stays;
  } cases[] = {{0, false}, {40'000, true}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Kept);
    disk.Empty();
    pc::Dos dos;
    uint16_t handle = 0;
    uint32_t done = 0;
    ASSERT_EQ(dos.Create("C:\\__ANSI__.TMP", handle), 0);
    const std::string first = dos.PrivateFolder().Folder();
    EXPECT_TRUE(IsIn(first, scratch / "small"));
    const std::string cells(row.Kept, 'c');
    ASSERT_EQ(dos.Write(handle, cells.data(), row.Kept, done), 0);
    ASSERT_EQ(dos.Close(handle), 0);
    ASSERT_EQ(dos.Delete("C:\\__ANSI__.TMP"), 0);
    disk.Fill();

    ASSERT_EQ(dos.Create("C:\\__ANSI__.TMP", handle), 0);
    EXPECT_EQ(dos.PrivateFolder().Folder() == first, row.Stays);
    EXPECT_EQ(Exists(first), row.Stays);
    EXPECT_TRUE(IsIn(dos.PrivateFolder().Folder(), scratch / (row.Stays ? "small" : "roomy")));
    EXPECT_EQ(dos.PrivateFolder().Problem(), "");
    ASSERT_EQ(dos.Close(handle), 0);
  }
}

// With no place that has room the file is not made, and the folder says
// why. /tmp, the last place, is full only in a mount namespace of its own.
TEST(DosPrivateFolderPlace, NoPlaceWithRoomMakesNoFileAndSaysWhy) {
  if (geteuid() != 0) GTEST_SKIP() << "no full /tmp to be had: it takes the superuser";
  EXPECT_EXIT(
      {
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
          std::_Exit(77);
        }
        const SmallDisk tmp("/tmp");
        const SmallDisk disk("/tmp/small");
        if (!tmp.Mounted() || !disk.Mounted()) std::_Exit(77);
        disk.Fill();
        tmp.Fill();
        setenv("TMPDIR", "/tmp/small", 1);
        unsetenv("XDG_RUNTIME_DIR");
        pc::Dos dos;
        uint16_t handle = 0;
        const bool refused = dos.Create("C:\\__ANSI__.TMP", handle) != 0;
        std::_Exit(refused && dos.PrivateFolder().Folder().empty() &&
                           dos.PrivateFolder().Problem() ==
                               "no room for the cell file in /tmp/small, /tmp (it needs 32 KB free)"
                       ? 0
                       : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A run in a child process that makes its folder in `root`, says where, and
// waits to be killed: by Kill, or by the object's end, whatever way the test
// leaves.
class ChildRun {
 public:
  explicit ChildRun(const std::string& root) {
    int link[2];
    if (pipe(link) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      setenv("TMPDIR", root.c_str(), 1);
      pc::Dos dos;
      uint16_t handle = 0;
      if (dos.Create("C:\\__ANSI__.TMP", handle) != 0) std::_Exit(1);
      const std::string& folder = dos.PrivateFolder().Folder();
      if (write(link[1], folder.c_str(), folder.size()) < 0) std::_Exit(1);
      for (;;) pause();
    }
    close(link[1]);
    char path[PATH_MAX] = {};
    const ssize_t got = read(link[0], path, sizeof path - 1);
    close(link[0]);
    if (got > 0) folder_.assign(path, static_cast<std::size_t>(got));
  }
  ~ChildRun() { Kill(); }
  ChildRun(const ChildRun&) = delete;
  ChildRun& operator=(const ChildRun&) = delete;
  const std::string& Folder() const { return folder_; }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string folder_;
};

// A run killed outright leaves its folder; the next one removes it, but not
// the folder of a run still going, nor a folder it cannot tell is one left
// behind: one without a lock, one whose lock is no file, or a name not of
// its making.
TEST(DosPrivateFolderLeftovers, AKilledRunsFolderGoesALiveRunsStays) {
  ScratchFolder scratch;
  ChildRun killed(scratch.Path());
  ASSERT_FALSE(killed.Folder().empty());
  killed.Kill();
  ASSERT_TRUE(Exists(killed.Folder() + "/__ANSI__.TMP"));
  // Made only now: the live run's own start may remove the killed run's
  // folder already.
  ChildRun live(scratch.Path());
  ASSERT_FALSE(live.Folder().empty());
  scratch.Folder("tessera-nolock");
  scratch.Folder("tessera-e2e.x");
  std::ofstream(scratch / "tessera-e2e.x/lock").put('\n');
  // A lock that is no file: an open of a FIFO would wait for a writer.
  scratch.Folder("tessera-FIFOLK");
  ASSERT_EQ(mkfifo((scratch / "tessera-FIFOLK/lock").c_str(), 0600), 0);

  pc::RemoveAbandonedDosPrivateFolders({scratch.Path()});
  EXPECT_FALSE(Exists(killed.Folder()));
  EXPECT_TRUE(Exists(live.Folder() + "/__ANSI__.TMP"));
  EXPECT_TRUE(Exists(scratch / "tessera-nolock"));
  EXPECT_TRUE(Exists(scratch / "tessera-e2e.x/lock"));
  EXPECT_TRUE(Exists(scratch / "tessera-FIFOLK/lock"));

  live.Kill();
  pc::RemoveAbandonedDosPrivateFolders({scratch.Path()});
  EXPECT_FALSE(Exists(live.Folder()));
}

}  // namespace
