#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "pc/Heap.h"
#include "pc/RunTimeError.h"
#include "platform/Dos.h"
#include "support/TestPc.h"

namespace {

int StopCode(const std::function<void()>& run) {
  try {
    run();
  } catch (const pc::RunTimeError& error) {
    return error.Code;
  }
  return 0;
}

std::string Report(const std::function<void()>& run) {
  try {
    run();
  } catch (const pc::RunTimeError& error) {
    return error.what();
  }
  return {};
}

TEST(DosHeap, BlocksComeFromThePcsHeap) {
  TestPc pc;
  pc.Machine.heap().SetLimit(70'000);
  EXPECT_EQ(pc.Dos.MaxAvail(), 70'000u);
  dos::HeapBlock big(pc.Dos, 65'528);
  EXPECT_EQ(big.Size(), 65'528u);
  EXPECT_EQ(pc.Dos.MaxAvail(), 70'000u - 65'528u);
  EXPECT_TRUE(dos::HeapBlock(pc.Dos, 0).Empty());
  const auto take = [&](uint16_t size) { return [&pc, size] { dos::HeapBlock(pc.Dos, size); }; };
  EXPECT_EQ(StopCode(take(5'000)), 203);
  EXPECT_EQ(Report(take(5'000)),
            "Runtime error 203: out of memory (a block of 5000 bytes, 4472 free)");
  big.Release();
  EXPECT_EQ(pc.Dos.MaxAvail(), 70'000u);
  EXPECT_EQ(StopCode(take(65'529)), 203);  // larger than any block
}

// A block goes back with the size it was taken with when it ends, once, also
// when it was handed on or the program unwound past it.
TEST(DosHeap, ABlockGoesBackOnceWhenItEnds) {
  TestPc pc;
  pc.Machine.heap().SetLimit(10'000);
  {
    dos::HeapBlock first(pc.Dos, 100);
    dos::HeapBlock second(std::move(first));
    EXPECT_TRUE(first.Empty());
    dos::HeapBlock third(pc.Dos, 200);
    third = std::move(second);  // the 200 bytes go back here
    EXPECT_EQ(pc.Dos.MaxAvail(), 10'000u - 100u);
  }
  EXPECT_EQ(pc.Dos.MaxAvail(), 10'000u);
  EXPECT_EQ(StopCode([&pc] {
              dos::HeapBlock held(pc.Dos, 3'000);
              dos::HeapBlock(pc.Dos, 8'000);
            }),
            203);
  EXPECT_EQ(pc.Dos.MaxAvail(), 10'000u);
}

}  // namespace
