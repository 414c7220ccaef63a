#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "pc/Dos.h"
#include "pc/RunTimeError.h"
#include "platform/Dos.h"
#include "support/DiskLimit.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

// Record files on drive D:, a scratch folder.
class DosRecordFiles : public ::testing::Test {
 protected:
  DosRecordFiles() { pc::Machine::Current().dos().MapDrive('D', scratch.Path()); }
  ~DosRecordFiles() override { dos::SetFileMode(dos::FileModeReadWrite); }

  dos::File Opened(std::string_view name, std::string_view content, uint16_t recordSize) {
    scratch.Write(name, content);
    dos::File f;
    dos::Assign(f, "D:\\" + std::string(name));
    dos::Reset(f, recordSize);
    return f;
  }

  // The code a run-time error stops the program with; 0 when it runs through.
  static int StopCode(const std::function<void()>& run) { return Stop(run).Code; }
  struct Stopped {
    int Code = 0;
    std::string Report;  // as the person reads it after the run
  };
  static Stopped Stop(const std::function<void()>& run) {
    try {
      run();
    } catch (const pc::RunTimeError& error) {
      return {error.Code, error.what()};
    }
    return {};
  }

  TestPc pc;
  ScratchFolder scratch;
};

TEST_F(DosRecordFiles, SizesAndPositionsCountRecords) {
  dos::File bytes = Opened("TEN.BIN", "0123456789A", 1);
  EXPECT_EQ(dos::FileSize(bytes), 11);
  dos::File cells = Opened("CELLS.BIN", "0123456789A", 2);
  EXPECT_EQ(dos::FileSize(cells), 5);  // the odd byte is no record
  EXPECT_EQ(dos::FilePos(cells), 0);
  dos::Seek(cells, 3);
  EXPECT_EQ(dos::FilePos(cells), 3);
  char record[2];
  dos::Read(cells, record);
  EXPECT_EQ(std::string(record, 2), "67");
  EXPECT_EQ(dos::FilePos(cells), 4);

  char block[12] = {};
  uint16_t done = 0;
  dos::Seek(cells, 0);
  dos::BlockRead(cells, block, 6, done);  // the counting form: fewer is no error
  EXPECT_EQ(done, 5);
  EXPECT_EQ(std::string(block, 10), "0123456789");
  dos::Close(cells);
  dos::Close(bytes);
  EXPECT_EQ(dos::IOResult(), 0);
}

TEST_F(DosRecordFiles, WritesPastTheEndGrowTheFile) {
  dos::File f;
  dos::Assign(f, "D:\\NEW.BIN");
  dos::Rewrite(f, 2);
  EXPECT_EQ(dos::FileSize(f), 0);
  dos::BlockWrite(f, "ab", 1);
  dos::Seek(f, 4);
  dos::BlockWrite(f, "cdef", 2);
  EXPECT_EQ(dos::FileSize(f), 6);
  EXPECT_EQ(dos::FilePos(f), 6);
  char back[12];
  dos::Seek(f, 0);
  dos::BlockRead(f, back, 6);  // read back before the close
  EXPECT_EQ(std::string(back, 12), std::string("ab\0\0\0\0\0\0cdef", 12));
  dos::Close(f);
  EXPECT_EQ(scratch.Read("NEW.BIN"), std::string("ab\0\0\0\0\0\0cdef", 12));

  dos::Rewrite(f, 2);  // an existing file is emptied
  EXPECT_EQ(dos::FileSize(f), 0);
  dos::Close(f);
  EXPECT_EQ(scratch.Read("NEW.BIN"), "");
}

TEST_F(DosRecordFiles, ReadOnlyFilesOpenOnlyForReading) {
  scratch.Write("LOCKED.ANS", "art", 0444);
  dos::File f;
  dos::Assign(f, "D:\\LOCKED.ANS");
  {
    dos::TestedIo tested;
    dos::Reset(f, 1);  // the standard open mode asks for writing too
    EXPECT_EQ(dos::IOResult(), 5);
    EXPECT_EQ(f.Handle, -1);
    dos::SetFileMode(dos::FileModeRead);
    dos::Reset(f, 1);
    EXPECT_EQ(dos::IOResult(), 0);
    EXPECT_EQ(dos::FileSize(f), 3);
    dos::BlockWrite(f, "x", 1);
    EXPECT_EQ(dos::IOResult(), 5);
    dos::Close(f);
    EXPECT_EQ(dos::IOResult(), 0);
  }
}

TEST_F(DosRecordFiles, AFileThatIsNotOpenIs103) {
  const std::function<void(dos::File&)> operations[] = {
      [](dos::File& f) { dos::FileSize(f); },
      [](dos::File& f) { dos::FilePos(f); },
      [](dos::File& f) { dos::Seek(f, 0); },
      [](dos::File& f) {
        char b[2];
        dos::BlockRead(f, b, 1);
      },
      [](dos::File& f) { dos::BlockWrite(f, "ab", 1); },
      [](dos::File& f) { dos::Close(f); },
  };
  for (const auto& operation : operations) {
    dos::File f;
    dos::Assign(f, "D:\\NEVER.BIN");
    dos::TestedIo tested;
    operation(f);
    EXPECT_EQ(dos::IOResult(), 103);
  }
  dos::File twice = Opened("TWICE.BIN", "x", 1);
  dos::TestedIo tested;
  dos::Close(twice);
  EXPECT_EQ(dos::IOResult(), 0);
  dos::Close(twice);
  EXPECT_EQ(dos::IOResult(), 103);
}

// Outside a tested scope the first failure stops the program with its code.
TEST_F(DosRecordFiles, AnUntestedFailureStopsTheProgram) {
  scratch.Write("SHORT.BIN", "abc");
  struct Case {
    const char* What;
    std::function<void()> Run;
    int Code;
    std::string Report;
  };
  const std::string shortFile = scratch / "SHORT.BIN";
  const Case cases[] = {
      {"short block read",
       [] {
         dos::File f;
         dos::Assign(f, "D:\\SHORT.BIN");
         dos::Reset(f, 2);
         char b[4];
         dos::BlockRead(f, b, 2);
       },
       100, "Runtime error 100: the file ended before all was read (reading " + shortFile + ")"},
      {"read one past the end",
       [] {
         dos::File f;
         dos::Assign(f, "D:\\SHORT.BIN");
         dos::Reset(f, 1);
         dos::Seek(f, 3);
         char b;
         dos::Read(f, &b);
       },
       100, "Runtime error 100: the file ended before all was read (reading " + shortFile + ")"},
      {"close twice",
       [] {
         dos::File f;
         dos::Assign(f, "D:\\SHORT.BIN");
         dos::Reset(f, 1);
         dos::Close(f);
         dos::Close(f);
       },
       103, "Runtime error 103: the file is not open (closing " + shortFile + ")"},
      {"missing file",
       [] {
         dos::File f;
         dos::Assign(f, "D:\\NONE.BIN");
         dos::Reset(f, 1);
       },
       2, "Runtime error 2: the file was not found (opening " + scratch / "NONE.BIN" + ")"},
      {"missing folder",
       [] {
         dos::File f;
         dos::Assign(f, "D:\\NONE\\X.BIN");
         dos::Reset(f, 1);
       },
       3, "Runtime error 3: the folder was not found (opening D:\\NONE\\X.BIN)"},
      {"erase a missing file",
       [] {
         dos::File f;
         dos::Assign(f, "D:\\NONE.BIN");
         dos::Erase(f);
       },
       2, "Runtime error 2: the file was not found (erasing " + scratch / "NONE.BIN" + ")"},
      {"everything fine",
       [] {
         dos::File f;
         dos::Assign(f, "D:\\SHORT.BIN");
         dos::Reset(f, 1);
         char b[3];
         dos::BlockRead(f, b, 3);
         dos::Close(f);
       },
       0, ""},
  };
  for (const Case& row : cases) {
    const Stopped stopped = Stop(row.Run);
    EXPECT_EQ(stopped.Code, row.Code) << row.What;
    EXPECT_EQ(stopped.Report, row.Report) << row.What;
  }
  EXPECT_EQ(dos::IOResult(), 0);  // stopping took the code
}

TEST_F(DosRecordFiles, APendingErrorSkipsWorkAndStopsAtTheNextCheck) {
  dos::File missing, created;
  dos::Assign(missing, "D:\\NONE.BIN");
  dos::Assign(created, "D:\\MADE.BIN");
  {
    dos::TestedIo tested;
    dos::Reset(missing, 1);
    dos::Rewrite(created, 1);  // skipped: an error is pending
  }
  EXPECT_FALSE(scratch.Exists("MADE.BIN"));
  EXPECT_EQ(StopCode([&] { dos::Rewrite(created, 1); }), 2);  // the code of the first failure
  EXPECT_FALSE(scratch.Exists("MADE.BIN"));
  dos::Rewrite(created, 1);
  dos::Close(created);
  EXPECT_TRUE(scratch.Exists("MADE.BIN"));
}

TEST_F(DosRecordFiles, AFullDiskIs101AndSaysSo) {
  // Cell by cell, as a conversion writes: the failure shows by the close.
  const auto writeCells = [](std::string_view name) {
    return [name] {
      dos::File f;
      dos::Assign(f, name);
      dos::Rewrite(f, 2);
      for (int k = 0; k < 2'000; ++k) dos::BlockWrite(f, "ab", 1);
      dos::Close(f);
    };
  };
  int code = 0;
  Stopped cellFile;
  {
    DiskLimit full(1'000);
    code = StopCode(writeCells("D:\\CELLS.TMP"));
    cellFile = Stop(writeCells("C:\\__ANSI__.TMP"));
  }
  EXPECT_EQ(code, 101);
  EXPECT_EQ(cellFile.Report, "Runtime error 101: the disk is full (writing the cell file in " +
                                 pc::Machine::Current().dos().PrivateFolder().Folder() + ")");
}

TEST_F(DosRecordFiles, EraseRemovesAClosedFile) {
  dos::File f = Opened("GONE.BIN", "x", 1);
  dos::Close(f);
  dos::Erase(f);
  EXPECT_FALSE(scratch.Exists("GONE.BIN"));
  dos::TestedIo tested;
  dos::Erase(f);
  EXPECT_EQ(dos::IOResult(), 2);
}

TEST_F(DosRecordFiles, TheCellFileLivesInThePrivateFolder) {
  dos::File cells;
  dos::Assign(cells, "C:\\__ANSI__.TMP");
  dos::Rewrite(cells, 2);
  dos::BlockWrite(cells, "AB", 1);
  dos::Close(cells);
  const std::string folder = pc::Machine::Current().dos().PrivateFolder().Folder();
  dos::Reset(cells, 2);
  EXPECT_EQ(dos::FileSize(cells), 1);
  dos::Close(cells);
  dos::Erase(cells);
  struct stat st {};
  EXPECT_NE(stat((folder + "/__ANSI__.TMP").c_str(), &st), 0);
}

}  // namespace

// The pending error belongs to a machine: one left pending when a program
// run ends is not the next machine's.
TEST(DosIoState, EveryMachineStartsWithNothingPending) {
  dos::File missing;
  {
    TestPc first;
    dos::TestedIo tested;
    dos::Assign(missing, "C:\\NO\\SUCH\\FILE.BIN");
    dos::Reset(missing, 1);
  }
  TestPc second;
  dos::TestedIo tested;
  EXPECT_EQ(dos::IOResult(), 0);
}
