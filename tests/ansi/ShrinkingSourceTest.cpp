#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "ansi/CellFileLimits.h"
#include "ansi/FullConversionFixture.h"
#include "support/CellFile.h"

namespace {

// Another program cuts the source short while it is being converted: the
// picture ends where the bytes end, without a read error, in either
// interpreter. The source is a gigabyte of zeros, which would take the
// conversion to the cell file's bound; it is cut to 4 MB once the cell file
// holds 16 MB (8 MB of the source converted).
TEST_F(FullConversionTest, ASourceCutShortWhileConvertingEndsWhereItsBytesEnd) {
  Convert("x");  // the private folder of the cell file is there from now on
  const std::string cellFile = CellFileOnDisk(pc.Machine);
  const std::string source = folder / "ZEROS.ANS";
  for (Interpreter* reading :
       {static_cast<Interpreter*>(&interpreter), static_cast<Interpreter*>(&full)}) {
    SCOPED_TRACE(reading == &full ? "full" : "classic");
    folder.Write("ZEROS.ANS", "\x1b[1m");
    std::filesystem::resize_file(source, int64_t{1} << 30);
    std::filesystem::remove(cellFile);   // the one before is no measure
    std::atomic<bool> finished = false;  // so a conversion that ends early cannot leave it waiting
    std::thread cutter([&] {
      std::error_code error;
      while (!finished && (std::filesystem::file_size(cellFile, error) < (16u << 20) || error))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (!finished) {
        EXPECT_EQ(truncate(source.c_str(), 4 << 20), 0);
      }
    });
    Conversion converted;
    EXPECT_NO_THROW(converted = reading->ConvertAnsi("ZEROS.ANS", settings, CellFileName));
    finished = true;
    cutter.join();
    EXPECT_TRUE(converted.Converted);
    EXPECT_GE(converted.CellCount, 8 << 20);
    EXPECT_LT(converted.CellCount, MaxCellFileLines * 80) << "it went on past the cut";
    EXPECT_EQ(converted.CellCount % 80, 0);
  }
}

}  // namespace
