#include <cstdlib>
#include <string>
#include <vector>

#include "ansi/FullConversionFixture.h"
#include "pc/Dos.h"
#include "pc/Heap.h"
#include "pc/RunTimeError.h"
#include "support/CellFile.h"
#include "support/DiskLimit.h"
#include "support/PendingError.h"

namespace {

TEST_F(ConversionTest, ReadsSequencesThatStraddleTheWindowAgain) {
  pc::Heap& heap = pc.Machine.heap();
  heap.SetLimit(heap.Used() + 1000);
  // The colour sequence starts at byte 996; its parameters cross byte 1000,
  // so the second reading steps back into the first window.
  Convert(std::string(996, '.') + "\x1b[1;31mX" + std::string(1500, '.') + "\x1b[5;44mY");
  EXPECT_EQ(interpreter.SourceWindowSize(), 1000);
  const std::string text = Text();
  EXPECT_EQ(AttrAt(text.find('X')), 0x0C);
  EXPECT_EQ(AttrAt(text.find('Y')), 0x9C);
  EXPECT_EQ(AttrAt(text.find('Y') + 1), 0x88);  // the last line's completion keeps the flags
}

TEST_F(ConversionTest, ConvertsAReadOnlyPicture) {
  folder.Write("SHARED.ANS", "\x1b[1;32mgreen", 0444);
  ASSERT_TRUE(ConvertAnsi("SHARED.ANS"));
  ReadCells();
  EXPECT_EQ(Text(), Line("green"));
  EXPECT_EQ(AttrAt(0), 0x0A);
}

TEST_F(ConversionTest, MakesNoCellFileWhenTheSourceCannotBeOpened) {
  folder.Folder("FOLDER.ANS");
  for (const char* name : {"MISSING.ANS", "FOLDER.ANS"}) {
    EXPECT_FALSE(ConvertAnsi(name)) << name;
    EXPECT_FALSE(CellFileExists(pc.Dos)) << name;
    EXPECT_EQ(PendingError(pc.Dos), 0) << name;
  }
}

TEST_F(ConversionTest, MovesFarDownThroughBlanks) {
  std::string moves;
  for (int i = 0; i < 3; ++i) moves += "\x1b[9999B";
  Convert("X" + moves);
  EXPECT_EQ(conversion.CellCount, 80 + 3 * 799920);
  EXPECT_EQ(Text().find_first_not_of(' ', 1), std::string::npos);
  EXPECT_EQ(AttrAt(80 + 3 * 799920 - 1), 0x00);
}

TEST_F(ConversionTest, StopsWithAWriteErrorOnAFullDiskAndClosesItsFiles) {
  std::string picture;
  for (int i = 0; i < 1000; ++i) picture += "\x1b[9999B";
  folder.Write("DOWN.ANS", picture);
  const uint64_t heapUsed = pc.Machine.heap().Used();
  {
    DiskLimit full(1 << 20);  // the cell file cannot grow past 1 MB
    try {
      ConvertAnsi("DOWN.ANS");
      FAIL() << "no run-time error";
    } catch (const pc::RunTimeError& error) {
      EXPECT_EQ(error.Code, 101);
      EXPECT_EQ(std::string(error.what()),
                "Runtime error 101: the disk is full (writing the cell file in " +
                    pc.Machine.dos().PrivateFolder().Folder() + ")");
    }
  }
  EXPECT_LT(interpreter.State().EndPos, 2 * 1024 * 1024);  // it stopped soon after the disk filled
  EXPECT_EQ(pc.Machine.heap().Used(), heapUsed);           // the source window went back
  // Nothing stayed open: every handle is free for the next conversion.
  for (int i = 0; i < 25; ++i) Convert("again");
  EXPECT_EQ(Text(), Line("again"));
}

TEST_F(ConversionTest, GivesUpWhenTheCellFileCannotBeMade) {
  folder.Write("ART.ANS", "art");
  // Every DOS handle but one is taken: the source opens, the cell file
  // cannot be made.
  pc::Dos& dos = pc.Machine.dos();
  std::vector<uint16_t> taken;
  for (uint16_t handle = 0; dos.Open("ART.ANS", pc::Dos::OpenRead, handle) == 0;)
    taken.push_back(handle);
  dos.Close(taken.back());
  taken.pop_back();
  const uint64_t used = pc.Machine.heap().Used();
  const bool converted = ConvertAnsi("ART.ANS");
  for (uint16_t handle : taken) dos.Close(handle);
  EXPECT_FALSE(converted);
  EXPECT_EQ(pc.Machine.heap().Used(), used);  // the window went back
  EXPECT_EQ(PendingError(pc.Dos), 0);
}

// Whatever the stop question throws (the terminal's signal, say) ends the
// conversion where it stands, in either interpreter, and leaves nothing
// taken: both files closed, the source window given back, no error pending.
TEST_F(FullConversionTest, AConversionCutShortByAThrowLeavesNothingTaken) {
  struct Interrupted {};
  pc::Heap& heap = pc.Machine.heap();
  heap.SetLimit(heap.Used() + 1000);  // a window of 1000 bytes: the question comes soon
  folder.Write("ART.ANS", std::string(5000, 'x'));
  pc::Dos& dos = pc.Machine.dos();
  const auto freeHandles = [&dos] {
    std::vector<uint16_t> taken;
    for (uint16_t handle = 0; dos.Open("ART.ANS", pc::Dos::OpenRead, handle) == 0;)
      taken.push_back(handle);
    for (const uint16_t handle : taken) dos.Close(handle);
    return taken.size();
  };
  const std::size_t handles = freeHandles();
  const uint64_t used = heap.Used();
  for (Interpreter* reading :
       {static_cast<Interpreter*>(&interpreter), static_cast<Interpreter*>(&full)}) {
    SCOPED_TRACE(reading == &full ? "full" : "classic");
    reading->SetStopAsked([]() -> bool { throw Interrupted{}; });
    EXPECT_THROW(reading->ConvertAnsi("ART.ANS", settings, CellFileName), Interrupted);
    EXPECT_EQ(freeHandles(), handles);
    EXPECT_EQ(heap.Used(), used);
    EXPECT_EQ(PendingError(pc.Dos), 0);
    reading->SetStopAsked(nullptr);
    ASSERT_TRUE(reading->ConvertAnsi("ART.ANS", settings, CellFileName).Converted);
    ReadCells();
    EXPECT_EQ(Text(), std::string(5000, 'x') + std::string(40, ' '));
  }
}

}  // namespace
