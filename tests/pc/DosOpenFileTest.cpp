#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cstring>
#include <string>
#include <thread>

#include "pc/Dos.h"
#include "pc/DosOpenFile.h"
#include "pc/WriteBehind.h"
#include "support/DiskLimit.h"
#include "support/ScratchFolder.h"

namespace {

class DosBufferedFile : public ::testing::Test {
 protected:
  pc::DosOpenFile& Open(std::string_view content = {}, uint8_t access = pc::Dos::OpenReadWrite) {
    scratch.Write("f.bin", content);
    const int fd = open((scratch / "f.bin").c_str(), O_RDWR);
    file = std::make_unique<pc::DosOpenFile>(fd, access, content.size());
    return *file;
  }
  std::string ReadAt(uint32_t position, uint32_t count) {
    std::string out(count, '\0');
    uint32_t done = 0;
    file->Seek(position);
    EXPECT_EQ(file->Read(out.data(), count, done), 0);
    out.resize(done);
    return out;
  }
  void WriteAt(uint32_t position, std::string_view bytes) {
    uint32_t done = 0;
    file->Seek(position);
    EXPECT_EQ(file->Write(bytes.data(), static_cast<uint32_t>(bytes.size()), done), 0);
    EXPECT_EQ(done, bytes.size());
  }

  ScratchFolder scratch;
  std::unique_ptr<pc::DosOpenFile> file;
};

TEST_F(DosBufferedFile, ReadsSeeWritesBeforeTheyReachTheDisk) {
  Open("0123456789");
  WriteAt(2, "ab");
  WriteAt(12, "xy");  // past the end: the gap reads as zeros
  EXPECT_EQ(file->Size(), 14u);
  EXPECT_EQ(ReadAt(0, 20), std::string("01ab456789\0\0xy", 14));
  EXPECT_EQ(scratch.Read("f.bin"), "0123456789");  // still in the window
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(scratch.Read("f.bin"), std::string("01ab456789\0\0xy", 14));
}

TEST_F(DosBufferedFile, ScatteredWritesOverManyWindowsAllArrive) {
  Open();
  std::string expected(300'000, '\0');
  // Positions jump back and forth across windows, as a cursor moving up and
  // down a picture makes them.
  for (uint32_t k = 0; k < 20'000; ++k) {
    const uint32_t position = (k * 7919u) % 149'999u * 2u;
    const char record[2] = {static_cast<char>('a' + k % 26), static_cast<char>(k % 251)};
    WriteAt(position, std::string_view(record, 2));
    expected.replace(position, 2, record, 2);
  }
  const uint32_t size = file->Size();
  expected.resize(size);
  EXPECT_EQ(ReadAt(0, size), expected);  // one large read, past all windows
  EXPECT_EQ(ReadAt(size - 100, 50), expected.substr(size - 100, 50));
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(scratch.Read("f.bin"), expected);
}

TEST_F(DosBufferedFile, LargeWritesGoStraightThroughAndStayReadable) {
  Open("head");
  const std::string block(100'000, 'z');
  WriteAt(2, "HE");
  WriteAt(4, block);
  EXPECT_EQ(ReadAt(0, 6), "heHEzz");
  EXPECT_EQ(file->Size(), 100'004u);
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(scratch.Read("f.bin"), "heHE" + block);
}

TEST_F(DosBufferedFile, AccessIsChecked) {
  Open("data", pc::Dos::OpenRead);
  uint32_t done = 0;
  EXPECT_EQ(file->Write("x", 1, done), pc::Dos::AccessDenied);
  Open("data", pc::Dos::OpenWrite);
  char byte;
  EXPECT_EQ(file->Read(&byte, 1, done), pc::Dos::AccessDenied);
}

// A file cut off at its pointer ends there on the disk at once, what was
// written before the cut still in the window; a pointer at or past the end
// cuts nothing.
TEST_F(DosBufferedFile, ACutEndsTheFileAtThePointer) {
  Open("0123456789");
  WriteAt(2, "ab");
  file->Seek(4);
  EXPECT_EQ(file->Truncate(), 0);
  EXPECT_EQ(file->Size(), 4u);
  EXPECT_EQ(ReadAt(0, 20), "01ab");
  EXPECT_EQ(scratch.Read("f.bin"), "0123");
  file->Seek(10);
  EXPECT_EQ(file->Truncate(), 0);
  EXPECT_EQ(file->Size(), 4u);
  WriteAt(8, "x");  // the cut bytes do not come back in the gap
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(scratch.Read("f.bin"), std::string("01ab\0\0\0\0x", 9));

  Open("0123", pc::Dos::OpenRead);
  EXPECT_EQ(file->Truncate(), pc::Dos::AccessDenied);
  EXPECT_EQ(file->Size(), 4u);
}

TEST_F(DosBufferedFile, ReadsEndAtTheEndOfTheFile) {
  Open("abc");
  EXPECT_EQ(ReadAt(1, 10), "bc");
  EXPECT_EQ(ReadAt(3, 10), "");
  EXPECT_EQ(ReadAt(0xFFFFFFF0u, 10), "");
}

TEST_F(DosBufferedFile, AFullDiskShowsAsFewerBytesAndAFailedClose) {
  // A file size limit stands in for a full disk: the kernel refuses the
  // bytes beyond it as it would on a full one.
  DiskLimit full(10'000);

  Open();
  uint32_t done = 0;
  const std::string block(100'000, 'x');
  EXPECT_EQ(file->Write(block.data(), 100'000, done), 0);
  EXPECT_EQ(done, 10'000u);
  file->Seek(0);
  EXPECT_EQ(file->Write("ab", 2, done), 0);  // nothing more is stored once the disk was full
  EXPECT_EQ(done, 0u);
  EXPECT_FALSE(file->Close());

  Open();
  for (uint32_t k = 0; k < 6'000; ++k)
    file->Write("ab", 2, done);  // buffered: the failure shows later
  EXPECT_FALSE(file->Close());
}

}  // namespace

// Windows left going on are written behind, through one writer for every
// file; what a program reads back must not depend on where they are.
class DosFileWrittenBehind : public DosBufferedFile {
 protected:
  pc::DosOpenFile& OpenBehind(const char* name) {
    scratch.Write(name, "");
    const int fd = open((scratch / name).c_str(), O_RDWR);
    file = std::make_unique<pc::DosOpenFile>(fd, pc::Dos::OpenReadWrite, 0, 0, &behind);
    return *file;
  }

  pc::WriteBehind behind{pc::DosOpenFile::WindowSize};
};

TEST_F(DosFileWrittenBehind, WhatIsWrittenReadsBackAndArrivesWhole) {
  OpenBehind("f.bin");
  std::string expected;
  for (uint32_t k = 0; k < 1000; ++k) {
    const std::string chunk(1000, static_cast<char>('a' + k % 26));
    WriteAt(k * 1000, chunk);
    expected += chunk;
    if (k % 50 == 0 && k >= 100) {
      EXPECT_EQ(ReadAt(k * 1000 - 70'000, 3000), expected.substr(k * 1000 - 70'000, 3000));
    }
  }
  WriteAt(1'200'000, "end");  // a gap past the end reads as zeros
  expected += std::string(200'000, '\0') + "end";
  EXPECT_EQ(ReadAt(999'000, 2000), expected.substr(999'000, 2000));
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(scratch.Read("f.bin"), expected);
}

TEST_F(DosFileWrittenBehind, QueuedBytesReadAsIfOnTheDisk) {
  scratch.Write("q.bin", "0123456789");
  const int fd = open((scratch / "q.bin").c_str(), O_RDWR);
  // Two writes, too few to wake the writer: they stay queued until waited for.
  auto buffer = std::make_unique<uint8_t[]>(pc::DosOpenFile::WindowSize);
  std::memcpy(buffer.get(), "ab", 2);
  ASSERT_TRUE(behind.QueueWrite(fd, buffer, 0, 2, 4));
  std::memcpy(buffer.get() + 8, "xy", 2);
  // Bytes 20 and 21: past the end on the disk.
  ASSERT_TRUE(behind.QueueWrite(fd, buffer, 8, 10, 12));
  std::string read(30, '?');
  const uint64_t got = behind.Read(fd, 0, reinterpret_cast<uint8_t*>(read.data()), 30);
  EXPECT_EQ(read.substr(0, got), std::string("0123ab6789\0\0\0\0\0\0\0\0\0\0xy", 22));
  EXPECT_EQ(scratch.Read("q.bin"), "0123456789");
  EXPECT_TRUE(behind.WaitForWrites(fd));
  EXPECT_EQ(scratch.Read("q.bin"), std::string("0123ab6789\0\0\0\0\0\0\0\0\0\0xy", 22));
  close(fd);
}

TEST_F(DosFileWrittenBehind, AFullDiskFailsOnlyTheFileItFilled) {
  {
    DiskLimit full(100'000);
    OpenBehind("full.bin");
    const std::string chunk(1000, 'x');
    uint32_t stored = 0, done = 0;
    for (uint32_t k = 0; k < 1000; ++k) {
      file->Write(chunk.data(), 1000, done);
      stored += done;
    }
    EXPECT_LT(stored, 1'000'000u);  // the writes stopped being taken once one failed
    EXPECT_FALSE(file->Close());
  }
  OpenBehind("next.bin");
  WriteAt(0, std::string(300'000, 'y'));
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(scratch.Read("next.bin"), std::string(300'000, 'y'));
}

// The queued buffers stay as they are only while one thread hands them out
// and reads them back: a call from another stops the program at once rather
// than read a buffer while it is filled again.
TEST_F(DosFileWrittenBehind, OnlyTheThreadThatQueuesMayQueueOrReadBack) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  scratch.Write("o.bin", "0123456789");
  const int fd = open((scratch / "o.bin").c_str(), O_RDWR);
  auto buffer = std::make_unique<uint8_t[]>(pc::DosOpenFile::WindowSize);
  const auto onAnotherThread = [](auto call) { std::thread(call).join(); };
  ASSERT_TRUE(behind.QueueWrite(fd, buffer, 0, 2, 0));
  uint8_t byte = 0;
  EXPECT_DEATH(onAnotherThread([&] { behind.Read(fd, 0, &byte, 1); }),
               "WriteBehind::Read: called from a thread other than the one that queues");
  EXPECT_DEATH(onAnotherThread([&] { behind.QueueWrite(fd, buffer, 0, 2, 4); }),
               "WriteBehind::QueueWrite: called from a thread other than the one that queues");
  EXPECT_EQ(behind.Read(fd, 0, &byte, 1), 1u);
  EXPECT_TRUE(behind.WaitForWrites(fd));
  close(fd);
}
