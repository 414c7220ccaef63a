#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "pc/Dos.h"
#include "support/HostOpens.h"
#include "support/ScratchFolder.h"

// A file that a listing has just looked at opens for reading without the
// host file: reads of its tail, which a program listing art reads of every
// piece, come from memory, and the host file opens at the first read
// elsewhere. What the listing saw of a file changed since is not read.
namespace {

// Every byte tells where it lies.
std::string Bytes(std::size_t count, char salt = 0) {
  std::string bytes(count, '\0');
  for (std::size_t k = 0; k < count; ++k) bytes[k] = static_cast<char>(k * 7 + k / 251 + salt);
  return bytes;
}

constexpr std::size_t BigSize = 3000;   // more than a head and a tail
constexpr std::size_t SmallSize = 300;  // less than a tail: held whole

// Drive D: holds a piece larger than what a listing keeps of it, and a
// small one it keeps whole; both were listed.
class DosListedFile : public ::testing::Test {
 protected:
  DosListedFile() {
    scratch.Write("BIG.ANS", Bytes(BigSize));
    scratch.Write("SMALL.ANS", Bytes(SmallSize));
    dos.MapDrive('D', scratch.Path());
    List();
  }
  void SetUp() override { ASSERT_TRUE(opens.Watching()); }

  void List() {
    pc::Dos::Found found;
    uint32_t search = 0;
    for (uint16_t error = dos.FindFirst("D:\\*.*", 0x37, found, search); error == 0;
         error = dos.FindNext(search, found)) {}
  }
  uint16_t Open(const std::string& name) {
    uint16_t handle = 0;
    EXPECT_EQ(dos.Open("D:\\" + name, pc::Dos::OpenRead, handle), 0) << name;
    return handle;
  }
  std::string ReadAt(uint16_t handle, uint32_t at, uint32_t count) {
    std::string bytes(count, '?');
    uint32_t done = 0;
    dos.Seek(handle, at);
    EXPECT_EQ(dos.Read(handle, bytes.data(), count, done), 0);
    bytes.resize(done);
    return bytes;
  }
  // Opens a file, reads it at `at` and closes it; `opened` counts the host opens.
  std::string ReadThrough(const std::string& name, uint32_t at, uint32_t count, int& opened) {
    const int before = opens.Of(name);
    const uint16_t handle = Open(name);
    std::string bytes = ReadAt(handle, at, count);
    dos.Close(handle);
    opened = opens.Of(name) - before;
    return bytes;
  }

  ScratchFolder scratch;
  HostOpens opens{scratch.Path()};
  pc::Dos dos;
};

TEST_F(DosListedFile, ReadsInsideTheTailNeedNoHostOpen) {
  struct Case {
    const char* Name;
    uint32_t At, Count;
    bool OpensHostFile;
  };
  const Case cases[] = {
      {"BIG.ANS", BigSize - 128, 128, false},    // a metadata record
      {"BIG.ANS", BigSize - 1157, 1157, false},  // with comments before it
      {"BIG.ANS", BigSize - 10, 100, false},     // up to the end
      {"BIG.ANS", BigSize - 1158, 10, true},     // from just before the tail
      {"BIG.ANS", 0, 16, true},
      {"BIG.ANS", 0, 40'000, true},  // more than a window
      {"SMALL.ANS", 0, SmallSize, false},
      {"SMALL.ANS", 100, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(c.At));
    const std::string whole = scratch.Read(c.Name);
    int opened = 0;
    EXPECT_EQ(ReadThrough(c.Name, c.At, c.Count, opened), whole.substr(c.At, c.Count));
    EXPECT_EQ(opened, c.OpensHostFile ? 1 : 0);
  }
}

// A folder of many new pieces is looked at on several threads at once:
// each piece still reads its own tail, held whole or apart from its head.
TEST_F(DosListedFile, EachOfManyNewPiecesReadsItsOwnTail) {
  constexpr int Pieces = 3000;
  const auto name = [](int k) { return "P" + std::to_string(k) + ".ANS"; };
  for (int k = 0; k < Pieces; ++k)
    scratch.Write(name(k), Bytes(SmallSize + k % 2000, static_cast<char>(k)));
  // Tails of pieces written a moment ago are kept only while the folder's
  // watch vouches for them, and a machine busy with other watches may give
  // it none: let the stamps settle, as a folder of art's have.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  List();
  for (int k = 0; k < Pieces; k += 7) {
    SCOPED_TRACE(name(k));
    const std::string whole = scratch.Read(name(k));
    int opened = 0;
    EXPECT_EQ(ReadThrough(name(k), static_cast<uint32_t>(whole.size() - 128), 128, opened),
              whole.substr(whole.size() - 128));
    EXPECT_EQ(opened, 0);
  }
}

// Each read goes on where the one before left off, the tail's and the host's.
TEST_F(DosListedFile, AHandleReadsOnFromTheTailIntoTheHostFileAndBack) {
  const std::string whole = Bytes(BigSize);
  const uint16_t handle = Open("BIG.ANS");
  uint32_t size = 0;
  dos.Size(handle, size);
  EXPECT_EQ(size, BigSize);
  EXPECT_EQ(ReadAt(handle, BigSize - 128, 64), whole.substr(BigSize - 128, 64));
  EXPECT_EQ(ReadAt(handle, 1000, 1000), whole.substr(1000, 1000));
  EXPECT_EQ(ReadAt(handle, BigSize - 64, 64), whole.substr(BigSize - 64));
  uint32_t position = 0;
  dos.Position(handle, position);
  EXPECT_EQ(position, BigSize);
  EXPECT_EQ(dos.Close(handle), 0);
  EXPECT_EQ(dos.Close(handle), pc::Dos::InvalidHandle);
}

// A file changed after the listing is read as it is now, however soon
// after the listing it changed and whether or not a listing came between.
TEST_F(DosListedFile, AChangedFileIsReadAsItIsNow) {
  struct Case {
    const char* What;
    std::function<void(const ScratchFolder&)> Change;
  };
  const Case cases[] = {
      {"written over", [](const ScratchFolder& s) { s.Write("BIG.ANS", Bytes(BigSize, 1)); }},
      {"grown", [](const ScratchFolder& s) { s.Write("BIG.ANS", Bytes(BigSize + 1, 2)); }},
      {"replaced",
       [](const ScratchFolder& s) {
         s.Write("NEW.ANS", Bytes(BigSize, 3));
         std::rename((s / "NEW.ANS").c_str(), (s / "BIG.ANS").c_str());
       }},
  };
  for (const bool listedAgain : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.What) + (listedAgain ? ", listed again" : ""));
      c.Change(scratch);
      if (listedAgain) List();
      const std::string now = scratch.Read("BIG.ANS");
      int opened = 0;
      EXPECT_EQ(ReadThrough("BIG.ANS", static_cast<uint32_t>(now.size() - 128), 128, opened),
                now.substr(now.size() - 128));
      List();
    }
  }
}

// The host file opens at the first read outside the tail; gone by then, or
// another file in its place, it reads as if cut off where the tail's bytes
// stopped serving.
TEST_F(DosListedFile, AFileGoneBeforeItsHostOpenEndsThere) {
  const std::function<void(const ScratchFolder&)> changes[] = {
      [](const ScratchFolder& s) { std::filesystem::remove(s / "BIG.ANS"); },
      [](const ScratchFolder& s) {
        s.Write("NEW.ANS", Bytes(BigSize, 4));
        std::rename((s / "NEW.ANS").c_str(), (s / "BIG.ANS").c_str());
      },
  };
  for (const auto& change : changes) {
    const uint16_t handle = Open("BIG.ANS");
    change(scratch);
    EXPECT_EQ(ReadAt(handle, BigSize - 128, 128), Bytes(BigSize).substr(BigSize - 128));
    EXPECT_EQ(ReadAt(handle, 0, 16), "");
    uint32_t size = 0;
    dos.Size(handle, size);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(dos.Close(handle), 0);
    scratch.Write("BIG.ANS", Bytes(BigSize));
    List();
  }
}

// What is written must reach the host file.
TEST_F(DosListedFile, AFileOpenedForWritingOpensAtOnce) {
  const int before = opens.Of("BIG.ANS");
  uint16_t handle = 0;
  ASSERT_EQ(dos.Open("D:\\BIG.ANS", pc::Dos::OpenReadWrite, handle), 0);
  EXPECT_EQ(opens.Of("BIG.ANS") - before, 1);
  uint32_t done = 0;
  dos.Seek(handle, BigSize - 1);
  EXPECT_EQ(dos.Write(handle, "!", 1, done), 0);
  EXPECT_EQ(dos.Close(handle), 0);
  int opened = 0;
  EXPECT_EQ(ReadThrough("BIG.ANS", BigSize - 1, 1, opened), "!");
}

}  // namespace
