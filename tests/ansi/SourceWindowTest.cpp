/*
 * Reads files through a source window that holds one block of the file at a time, and checks the
 * bytes, the window bounds and the heap use. Most files are filled so that each byte follows from
 * its position, which makes a byte taken from the wrong block show up. Limiting the free heap
 * before opening shrinks the window, so small files cross window edges too. Closing must come
 * before the limit is set anew, because the limit counts from what is in use.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "ansi/SourceWindow.h"
#include "pc/Heap.h"
#include "pc/RunTimeError.h"
#include "recognize/SauceRecord.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

// A byte that differs from its neighbours and from the bytes one window away.
uint8_t ByteOf(int32_t pos) { return static_cast<uint8_t>(pos * 7 + pos / 251); }

std::string Numbered(int32_t size) {
  std::string bytes(static_cast<std::size_t>(size), '\0');
  for (int32_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(ByteOf(i));
  return bytes;
}

class SourceWindowTest : public ::testing::Test {
 protected:
  // A failed ASSERT here leaves only this helper; the test that called it runs on.
  void Open(int32_t length) {
    folder.Write("SOURCE.ANS", Numbered(length));
    ASSERT_TRUE(window.Open("SOURCE.ANS"));
    ASSERT_EQ(window.Length(), length);
  }
  // Leaves `bytes` of heap free.
  void LeaveFree(uint32_t bytes) { heap.SetLimit(heap.Used() + bytes); }

  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  // The order of these members matters: heap and dos refer into pc, and window is built from dos.
  pc::Heap& heap = pc.Machine.heap();
  dos::Runtime& dos = pc.Services.Dos();
  dos::TestedIo tested{dos};
  SourceWindow window{dos};
};

TEST_F(SourceWindowTest, HoldsAFileUpToTheBlockLimitInOneWindow) {
  Open(65528);
  EXPECT_EQ(window.WindowSize(), 65528);
  EXPECT_EQ(window.WindowEnd(), 65528);
  for (int32_t pos = 0; pos < 65528; ++pos) ASSERT_EQ(window.ByteAt(pos), ByteOf(pos)) << pos;
  // Still the first window's end, so no byte of the file needed a second load.
  EXPECT_EQ(window.WindowEnd(), 65528);
  window.Close();
  EXPECT_EQ(heap.Used(), 0u);
}

TEST_F(SourceWindowTest, SizesTheWindowBySmallestOfFileBlockLimitAndFreeHeap) {
  Open(300);
  EXPECT_EQ(window.WindowSize(), 300);
  window.Close();

  Open(65529);
  EXPECT_EQ(window.WindowSize(), 65528);
  EXPECT_EQ(window.ByteAt(65528), ByteOf(65528));
  // Two whole windows, 2 * 65528, although the file ends at 65529: the end counts window sizes,
  // not file bytes.
  EXPECT_EQ(window.WindowEnd(), 131056);
  window.Close();

  LeaveFree(1000);
  Open(5000);
  EXPECT_EQ(window.WindowSize(), 1000);
  for (int32_t pos = 0; pos < 5000; ++pos) {
    ASSERT_EQ(window.ByteAt(pos), ByteOf(pos)) << pos;
    ASSERT_EQ(window.WindowEnd(), (pos / 1000 + 1) * 1000) << pos;
  }
  window.Close();
}

TEST_F(SourceWindowTest, ReloadsTheEarlierBlockForAStepBackAcrossTheStart) {
  Open(200000);
  // Windows start at multiples of 65528, so 199999 falls in the fourth, ending at 4 * 65528 =
  // 262112, and 3 then jumps back over three of them.
  const std::pair<int32_t, int32_t> steps[] = {// position asked, window end after it
                                               {65530, 131056}, {70000, 131056},  {65520, 65528},
                                               {65530, 131056}, {199999, 262112}, {3, 65528}};
  for (const auto& [pos, windowEnd] : steps) {
    EXPECT_EQ(window.ByteAt(pos), ByteOf(pos)) << pos;
    EXPECT_EQ(window.WindowEnd(), windowEnd) << pos;
  }
  window.Close();
}

TEST_F(SourceWindowTest, ReadsZeroAtAndPastTheEnd) {
  LeaveFree(1000);
  Open(4500);
  // Loads the window from 4000 to 4999, of which the file fills only the first 500 bytes.
  EXPECT_EQ(window.ByteAt(4499), ByteOf(4499));
  EXPECT_EQ(window.ByteAt(4500), 0);  // inside the window's buffer, but past the file
  EXPECT_EQ(window.ByteAt(4700), 0);
  EXPECT_EQ(window.ByteAt(1 << 30), 0);
  window.Close();
}

TEST_F(SourceWindowTest, OpensAnEmptyFileWithoutABuffer) {
  Open(0);
  EXPECT_EQ(window.WindowSize(), 0);
  EXPECT_EQ(heap.Used(), 0u);
  EXPECT_EQ(window.ByteAt(0), 0);
  window.Close();
}

TEST_F(SourceWindowTest, OpensAReadOnlyFile) {
  folder.Write("SHARED.ANS", "art", 0444);
  ASSERT_TRUE(window.Open("SHARED.ANS"));
  EXPECT_EQ(window.ByteAt(0), 'a');
  window.Close();
}

TEST_F(SourceWindowTest, FailsToOpenAMissingFileLeavingNothingBehind) {
  EXPECT_FALSE(window.Open("MISSING.ANS"));
  EXPECT_EQ(heap.Used(), 0u);
  EXPECT_EQ(dos.IOResult(), 0);
}

// Another program may cut the file while it is read: the source then ends
// where its bytes end, whether the cut falls inside the window being loaded
// or before it, and that is no read error.
TEST_F(SourceWindowTest, AFileThatShrinksEndsWhereItsBytesEnd) {
  struct Cut {
    int32_t To, Read, Length;
  };
  // The second window starts at 65528. A cut to 100000 leaves it partly filled, and the length
  // becomes 100000; a cut to 30000 leaves it nothing, and the length drops to the window's start,
  // not to 30000.
  for (const Cut cut : {Cut{100000, 70000, 100000}, Cut{30000, 70000, 65528}}) {
    SCOPED_TRACE(cut.To);
    // Writes the file at full length again, undoing the cut of the round before.
    Open(200000);
    ASSERT_EQ(truncate((folder.Path() + "/SOURCE.ANS").c_str(), cut.To), 0);
    EXPECT_EQ(window.ByteAt(cut.Read), cut.Read < cut.Length ? ByteOf(cut.Read) : 0);
    EXPECT_EQ(window.Length(), cut.Length);
    EXPECT_EQ(window.ByteAt(150000), 0);
    EXPECT_TRUE(window.BytesFrom(cut.Length).empty());
    EXPECT_NO_THROW(window.Close());
  }
}

TEST_F(SourceWindowTest, StopsWithAHeapErrorWhenNoWindowCanBeHad) {
  LeaveFree(0);
  // The file must hold something: an empty one needs no buffer and would open even now.
  folder.Write("SOURCE.ANS", "art");
  try {
    window.Open("SOURCE.ANS");
    FAIL() << "no run-time error";
  } catch (const pc::RunTimeError& error) {
    EXPECT_EQ(error.Code, 203);
  }
}

}  // namespace
