#include <filesystem>
#include <string>

#include "ansi/CellFileLimits.h"
#include "ansi/FullConversionFixture.h"
#include "support/CellFile.h"

namespace {

TEST(CellFileLines, AMillionLinesOf80OrWhatThreeQuartersOfTheFreeSpaceHold) {
  struct Case {
    int64_t DiskFree;
    int16_t Width;
    int32_t Lines;
  };
  const Case cases[] = {
      {-1, 80, 1'000'000},  // free space unknown
      {int64_t{1} << 40, 80, 1'000'000},
      {int64_t{1} << 40, 160, 500'000},  // the same 160 MB in wider lines
      {int64_t{1} << 40, 40, 1'000'000},
      {16'000'000, 80, 75'000},  // 12 MB of the 16 free
      {100, 80, 0},
      {0, 80, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellFileLines(c.DiskFree, c.Width), c.Lines)
        << c.DiskFree << " free, width " << c.Width;
  }
}

// Pictures of a few bytes, or of one endless run of text, that would write
// gigabytes: each ends at the cell file's bound, on a whole line, without an
// error, in either interpreter, and the cell file in the private folder
// never grows past it.
TEST_F(FullConversionTest, PicturesThatWouldWriteGigabytesEndAtTheBound) {
  std::string farDown;  // 8 KB
  while (farDown.size() < 8192) farDown += "\x1b[32767B";
  std::string downs;
  for (int i = 0; i < 1000; ++i) downs += "\x1b[9999B";
  struct Bomb {
    const char* What;
    std::string Bytes;
    int64_t SparseSize;  // the file is made this long with zeros
    bool FullReachesTheBound;
  };
  const Bomb bombs[] = {
      {"8 KB of ESC[32767B", "X" + farDown + "X", 0, false},
      {"ESC[9999B a thousand times", "X" + downs + "X", 0, false},
      {"a gigabyte of zeros after ESC[1m", "\x1b[1m", int64_t{1} << 30, true},
  };
  const int32_t bound = MaxCellFileLines * 80;
  for (const Bomb& bomb : bombs) {
    SCOPED_TRACE(bomb.What);
    folder.Write("BOMB.ANS", bomb.Bytes);
    if (bomb.SparseSize > 0) std::filesystem::resize_file(folder / "BOMB.ANS", bomb.SparseSize);
    for (Interpreter* reading :
         {static_cast<Interpreter*>(&interpreter), static_cast<Interpreter*>(&full)}) {
      const bool isFull = reading == &full;
      SCOPED_TRACE(isFull ? "full" : "classic");
      // What the disk allows at least: the cell file of the one before is
      // still there now.
      const int32_t allowed = CellFileLines(pc.Services.Dos().DiskFree("BOMB.ANS"), 80) * 80;
      Conversion converted;
      ASSERT_NO_THROW(converted = reading->ConvertAnsi("BOMB.ANS", settings, CellFileName));
      EXPECT_LE(converted.CellCount, bound);
      EXPECT_EQ(converted.CellCount % 80, 0);
      const std::string cellFile = CellFileOnDisk(pc.Machine);
      EXPECT_EQ(std::filesystem::file_size(cellFile), 2u * converted.CellCount);
      if (!isFull || bomb.FullReachesTheBound) {
        EXPECT_GE(converted.CellCount, allowed / 2);
      }
    }
  }
}

}  // namespace
