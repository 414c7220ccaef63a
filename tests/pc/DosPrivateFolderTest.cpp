#include <gtest/gtest.h>

#include <sys/stat.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>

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

TEST(DosPrivateFolder, EveryMachineHasItsOwn) {
  pc::Dos first, second;
  uint16_t handle = 0;
  ASSERT_EQ(first.Create("C:\\__ANSI__.TMP", handle), 0);
  ASSERT_EQ(second.Create("C:\\__ANSI__.TMP", handle), 0);
  EXPECT_NE(first.PrivateFolder().Folder(), second.PrivateFolder().Folder());
}

// A run that ends without destroying its machine: through exit, or from a
// signal handler, which is how a host that catches signals removes it.
TEST(DosPrivateFolder, GoesWhenTheProcessEnds) {
  ScratchFolder tmp;
  const auto makeOne = [&] {
    setenv("TMPDIR", tmp.Path().c_str(), 1);
    static pc::Dos* dos = new pc::Dos;  // never destroyed
    uint16_t handle = 0;
    if (dos->Create("C:\\__ANSI__.TMP", handle) != 0 || !Exists(dos->PrivateFolder().Folder())) {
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

}  // namespace
