#include <string>
#include <vector>

#include "ansi/FullConversionFixture.h"
#include "pc/Heap.h"

namespace {

// 1000 bytes, a source window's worth: the text, then sequences that write
// no cells.
std::string Block(std::string_view text) {
  std::string block = std::string(text) + "\x1b[m";
  while (block.size() < 1000) block += "\x1b[0m";
  return block;
}

// Each time a conversion reads on, the cells written so far are shown, then
// the stop question is asked: every cell, those the writer still holds back
// from the file among them, in lines of the picture's width.
TEST_F(FullConversionTest, ShowsTheCellsWrittenSoFarBeforeEachStopQuestion) {
  pc::Heap& heap = pc.Machine.heap();
  heap.SetLimit(heap.Used() + 1000);
  folder.Write("ART.ANS", Block("HELLO") + Block("WORLD") + "!");
  struct Case {
    Interpreter& Reading;
    std::vector<std::string> Log;
  };
  const Case cases[] = {
      {interpreter, {"80: HELLO", "stop", "80: HELLOWORLD", "stop"}},
      // The metadata record is looked for in the last two windows first,
      // before the cell file is made.
      {full, {"stop", "stop", "80: HELLO", "stop", "80: HELLOWORLD", "stop"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> log;
    c.Reading.SetCellsWritten([&log](const CellsSoFar& soFar) {
      std::string copied(static_cast<std::size_t>(soFar.Count()) * 2, '\0');
      soFar.Copy(0, static_cast<uint16_t>(soFar.Count()),
                 reinterpret_cast<uint8_t*>(copied.data()));
      std::string text;
      for (std::size_t i = 0; i < copied.size(); i += 2) text += copied[i];
      log.push_back(std::to_string(soFar.LineWidth()) + ": " + text);
    });
    c.Reading.SetStopAsked([&log] {
      log.push_back("stop");
      return false;
    });
    ASSERT_TRUE(c.Reading.ConvertAnsi("ART.ANS", settings, CellFileName).Converted);
    EXPECT_EQ(log, c.Log);
    ReadCells();
    EXPECT_EQ(Text(), Line("HELLOWORLD!"));
  }
}

}  // namespace
