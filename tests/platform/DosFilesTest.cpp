/*
 * Exercises record files from opening to erasing, and the two ways their errors reach a program.
 * Inside a TestedIo scope a failure stays pending until IOResult reads and clears it; outside one,
 * it is thrown as a RunTimeError with a code and a report. Most tests work on a scratch folder
 * mapped as D:, and the fixture's helpers turn a thrown error into values to compare. The last
 * test uses two machines to show that pending errors are not shared between them.
 */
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
  DosRecordFiles() { pc.Machine.dos().MapDrive('D', scratch.Path()); }
  // Undoes the reading mode one test sets, also when a failed assertion ends that test early.
  ~DosRecordFiles() override { pc.Dos.SetFileMode(dos::FileModeReadWrite); }

  // Writes the file on the host, then opens it through DOS with the given record size. The caller
  // closes it. A failure to open throws unless the caller holds a TestedIo.
  dos::File Opened(std::string_view name, std::string_view content, uint16_t recordSize) {
    scratch.Write(name, content);
    dos::File f;
    pc.Dos.Assign(f, "D:\\" + std::string(name));
    pc.Dos.Reset(f, recordSize);
    return f;
  }

  // The code a run-time error stops the program with; 0 when it runs through.
  static int StopCode(const std::function<void()>& run) { return Stop(run).Code; }
  struct Stopped {
    int Code = 0;
    std::string Report;  // as the person reads it after the run
  };
  // Runs the action and turns a RunTimeError into its code and text; an action that ends normally
  // gives 0 and an empty report. Other exceptions pass through and fail the test.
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
  EXPECT_EQ(pc.Dos.FileSize(bytes), 11);
  dos::File cells = Opened("CELLS.BIN", "0123456789A", 2);
  EXPECT_EQ(pc.Dos.FileSize(cells), 5);  // the odd byte is no record
  EXPECT_EQ(pc.Dos.FilePos(cells), 0);
  // Positions count records: record 3 of two bytes starts at byte 6, so the read gives "67" and
  // leaves the position at 4.
  pc.Dos.Seek(cells, 3);
  EXPECT_EQ(pc.Dos.FilePos(cells), 3);
  char record[2];
  pc.Dos.Read(cells, record);
  EXPECT_EQ(std::string(record, 2), "67");
  EXPECT_EQ(pc.Dos.FilePos(cells), 4);

  char block[12] = {};
  uint16_t done = 0;
  pc.Dos.Seek(cells, 0);
  // Six records are asked for and five are there, so done becomes 5 and ten bytes of the block are
  // filled.
  pc.Dos.BlockRead(cells, block, 6, done);  // the counting form: fewer is no error
  EXPECT_EQ(done, 5);
  EXPECT_EQ(std::string(block, 10), "0123456789");
  pc.Dos.Close(cells);
  pc.Dos.Close(bytes);
  EXPECT_EQ(pc.Dos.IOResult(), 0);
}

TEST_F(DosRecordFiles, WritesPastTheEndGrowTheFile) {
  dos::File f;
  pc.Dos.Assign(f, "D:\\NEW.BIN");
  pc.Dos.Rewrite(f, 2);
  EXPECT_EQ(pc.Dos.FileSize(f), 0);
  pc.Dos.BlockWrite(f, "ab", 1);
  // The file holds one record, so this moves past its end. The write then fills records 4 and 5,
  // and records 1 to 3, bytes 2 to 7, read as zeros.
  pc.Dos.Seek(f, 4);
  pc.Dos.BlockWrite(f, "cdef", 2);
  EXPECT_EQ(pc.Dos.FileSize(f), 6);
  EXPECT_EQ(pc.Dos.FilePos(f), 6);
  char back[12];
  pc.Dos.Seek(f, 0);
  pc.Dos.BlockRead(f, back, 6);  // read back before the close
  // The length is given because a string built from the literal alone would end at its first zero
  // byte.
  EXPECT_EQ(std::string(back, 12), std::string("ab\0\0\0\0\0\0cdef", 12));
  pc.Dos.Close(f);
  EXPECT_EQ(scratch.Read("NEW.BIN"), std::string("ab\0\0\0\0\0\0cdef", 12));

  pc.Dos.Rewrite(f, 2);  // an existing file is emptied
  EXPECT_EQ(pc.Dos.FileSize(f), 0);
  pc.Dos.Close(f);
  EXPECT_EQ(scratch.Read("NEW.BIN"), "");
}

TEST_F(DosRecordFiles, ReadOnlyFilesOpenOnlyForReading) {
  scratch.Write("LOCKED.ANS", "art", 0444);
  dos::File f;
  pc.Dos.Assign(f, "D:\\LOCKED.ANS");
  {
    dos::TestedIo tested(pc.Dos);
    pc.Dos.Reset(f, 1);  // the standard open mode asks for writing too
    EXPECT_EQ(pc.Dos.IOResult(), 5);
    // A failed open leaves the handle at -1, and the same variable can be opened again once the
    // error has been read.
    EXPECT_EQ(f.Handle, -1);
    pc.Dos.SetFileMode(dos::FileModeRead);
    pc.Dos.Reset(f, 1);
    EXPECT_EQ(pc.Dos.IOResult(), 0);
    EXPECT_EQ(pc.Dos.FileSize(f), 3);
    pc.Dos.BlockWrite(f, "x", 1);
    // Reading the code also clears it; left pending, it would make the Close below be skipped.
    EXPECT_EQ(pc.Dos.IOResult(), 5);
    pc.Dos.Close(f);
    EXPECT_EQ(pc.Dos.IOResult(), 0);
  }
}

TEST_F(DosRecordFiles, AFileThatIsNotOpenIs103) {
  // Every operation that needs an open file, each run on one that was only assigned a name. The
  // name need not exist on disk, as 103 is about the variable's state.
  const std::function<void(dos::File&)> operations[] = {
      [this](dos::File& f) { pc.Dos.FileSize(f); },
      [this](dos::File& f) { pc.Dos.FilePos(f); },
      [this](dos::File& f) { pc.Dos.Seek(f, 0); },
      [this](dos::File& f) {
        char b[2];
        pc.Dos.BlockRead(f, b, 1);
      },
      [this](dos::File& f) { pc.Dos.BlockWrite(f, "ab", 1); },
      [this](dos::File& f) { pc.Dos.Close(f); },
  };
  for (const auto& operation : operations) {
    dos::File f;
    pc.Dos.Assign(f, "D:\\NEVER.BIN");
    dos::TestedIo tested(pc.Dos);
    operation(f);
    EXPECT_EQ(pc.Dos.IOResult(), 103);
  }
  dos::File twice = Opened("TWICE.BIN", "x", 1);
  dos::TestedIo tested(pc.Dos);
  pc.Dos.Close(twice);
  EXPECT_EQ(pc.Dos.IOResult(), 0);
  pc.Dos.Close(twice);
  EXPECT_EQ(pc.Dos.IOResult(), 103);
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
  // Reports name the file by its path on the host. In the row with the missing folder the DOS path
  // appears instead.
  const std::string shortFile = scratch / "SHORT.BIN";
  const Case cases[] = {
      {"short block read",
       [this] {
         dos::File f;
         pc.Dos.Assign(f, "D:\\SHORT.BIN");
         pc.Dos.Reset(f, 2);
         char b[4];
         // Three bytes make one whole record of two, and two are asked for. Without a count to
         // return the shortfall in, this form fails with 100.
         pc.Dos.BlockRead(f, b, 2);
       },
       100, "Runtime error 100: the file ended before all was read (reading " + shortFile + ")"},
      {"read one past the end",
       [this] {
         dos::File f;
         pc.Dos.Assign(f, "D:\\SHORT.BIN");
         pc.Dos.Reset(f, 1);
         // Position 3 is the end of the three bytes: going there is allowed, and only the read
         // after it fails.
         pc.Dos.Seek(f, 3);
         char b;
         pc.Dos.Read(f, &b);
       },
       100, "Runtime error 100: the file ended before all was read (reading " + shortFile + ")"},
      {"close twice",
       [this] {
         dos::File f;
         pc.Dos.Assign(f, "D:\\SHORT.BIN");
         pc.Dos.Reset(f, 1);
         pc.Dos.Close(f);
         pc.Dos.Close(f);
       },
       103, "Runtime error 103: the file is not open (closing " + shortFile + ")"},
      {"missing file",
       [this] {
         dos::File f;
         pc.Dos.Assign(f, "D:\\NONE.BIN");
         pc.Dos.Reset(f, 1);
       },
       2, "Runtime error 2: the file was not found (opening " + scratch / "NONE.BIN" + ")"},
      {"missing folder",
       [this] {
         dos::File f;
         pc.Dos.Assign(f, "D:\\NONE\\X.BIN");
         pc.Dos.Reset(f, 1);
       },
       3, "Runtime error 3: the folder was not found (opening D:\\NONE\\X.BIN)"},
      {"erase a missing file",
       [this] {
         dos::File f;
         pc.Dos.Assign(f, "D:\\NONE.BIN");
         pc.Dos.Erase(f);
       },
       2, "Runtime error 2: the file was not found (erasing " + scratch / "NONE.BIN" + ")"},
      {"everything fine",
       [this] {
         dos::File f;
         pc.Dos.Assign(f, "D:\\SHORT.BIN");
         pc.Dos.Reset(f, 1);
         char b[3];
         pc.Dos.BlockRead(f, b, 3);
         pc.Dos.Close(f);
       },
       0, ""},
  };
  for (const Case& row : cases) {
    // All rows share one machine, so an error that stayed pending after its row would spoil the
    // next one.
    const Stopped stopped = Stop(row.Run);
    EXPECT_EQ(stopped.Code, row.Code) << row.What;
    EXPECT_EQ(stopped.Report, row.Report) << row.What;
  }
  EXPECT_EQ(pc.Dos.IOResult(), 0);  // stopping took the code
}

TEST_F(DosRecordFiles, APendingErrorSkipsWorkAndStopsAtTheNextCheck) {
  dos::File missing, created;
  pc.Dos.Assign(missing, "D:\\NONE.BIN");
  pc.Dos.Assign(created, "D:\\MADE.BIN");
  {
    dos::TestedIo tested(pc.Dos);
    pc.Dos.Reset(missing, 1);
    pc.Dos.Rewrite(created, 1);  // skipped: an error is pending
  }
  EXPECT_FALSE(scratch.Exists("MADE.BIN"));
  // The pending 2 from the failed Reset is thrown before Rewrite does any work, so the file is
  // still not made. Throwing uses the code up, which is why the same call succeeds next.
  EXPECT_EQ(StopCode([&] { pc.Dos.Rewrite(created, 1); }), 2);  // the code of the first failure
  EXPECT_FALSE(scratch.Exists("MADE.BIN"));
  pc.Dos.Rewrite(created, 1);
  pc.Dos.Close(created);
  EXPECT_TRUE(scratch.Exists("MADE.BIN"));
}

TEST_F(DosRecordFiles, AFullDiskIs101AndSaysSo) {
  // Cell by cell, as a conversion writes: the failure shows by the close.
  const auto writeCells = [this](std::string_view name) {
    // The name is captured by value, since the returned action runs after writeCells has ended and
    // its parameter is gone.
    return [this, name] {
      dos::File f;
      pc.Dos.Assign(f, name);
      pc.Dos.Rewrite(f, 2);
      // 2000 records of two bytes are 4000 bytes, well over the limit set below.
      for (int k = 0; k < 2'000; ++k) pc.Dos.BlockWrite(f, "ab", 1);
      pc.Dos.Close(f);
    };
  };
  int code = 0;
  Stopped cellFile;
  {
    // Both results are collected while the limit holds and compared after its scope ends.
    DiskLimit full(1'000);
    code = StopCode(writeCells("D:\\CELLS.TMP"));
    // The cell file's report gives its folder and not its file name, unlike the reports for other
    // files.
    cellFile = Stop(writeCells("C:\\__ANSI__.TMP"));
  }
  EXPECT_EQ(code, 101);
  EXPECT_EQ(cellFile.Report, "Runtime error 101: the disk is full (writing the cell file in " +
                                 pc.Machine.dos().PrivateFolder().Folder() + ")");
}

TEST_F(DosRecordFiles, EraseRemovesAClosedFile) {
  dos::File f = Opened("GONE.BIN", "x", 1);
  pc.Dos.Close(f);
  // The variable keeps its assigned name after Close, so Erase needs no new Assign; the second
  // Erase finds nothing and gives 2.
  pc.Dos.Erase(f);
  EXPECT_FALSE(scratch.Exists("GONE.BIN"));
  dos::TestedIo tested(pc.Dos);
  pc.Dos.Erase(f);
  EXPECT_EQ(pc.Dos.IOResult(), 2);
}

TEST_F(DosRecordFiles, TheCellFileLivesInThePrivateFolder) {
  dos::File cells;
  pc.Dos.Assign(cells, "C:\\__ANSI__.TMP");
  pc.Dos.Rewrite(cells, 2);
  pc.Dos.BlockWrite(cells, "AB", 1);
  pc.Dos.Close(cells);
  const std::string folder = pc.Machine.dos().PrivateFolder().Folder();
  // Reopening through the same variable reads back the one record written, so the content outlives
  // the Close.
  pc.Dos.Reset(cells, 2);
  EXPECT_EQ(pc.Dos.FileSize(cells), 1);
  pc.Dos.Close(cells);
  pc.Dos.Erase(cells);
  struct stat st {};
  // stat returns 0 for a file that exists, so a nonzero result means the erase reached the file in
  // the private folder.
  EXPECT_NE(stat((folder + "/__ANSI__.TMP").c_str(), &st), 0);
}

}  // namespace

// The pending error belongs to a machine: one left pending when a program
// run ends is not the next machine's.
TEST(DosIoState, EveryMachineStartsWithNothingPending) {
  dos::File missing;
  {
    TestPc first;
    dos::TestedIo tested(first.Dos);
    first.Dos.Assign(missing, "C:\\NO\\SUCH\\FILE.BIN");
    // The error is left unread, so the first machine ends with it pending.
    first.Dos.Reset(missing, 1);
  }
  TestPc second;
  dos::TestedIo tested(second.Dos);
  EXPECT_EQ(second.Dos.IOResult(), 0);
}
