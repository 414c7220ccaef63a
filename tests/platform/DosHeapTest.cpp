/*
 * Checks that GetMem and FreeMem take from and give back to the emulated PC's limited heap, and
 * that misuse stops the program with code 203 or 204. StopCode and Report each run a failing call
 * and return one half of the error.
 */
#include <gtest/gtest.h>

#include <string>

#include "pc/Heap.h"
#include "pc/RunTimeError.h"
#include "platform/Dos.h"
#include "support/TestPc.h"

namespace {

// A plain function pointer takes only lambdas without captures.
int StopCode(void (*run)()) {
  try {
    run();
  } catch (const pc::RunTimeError& error) {
    return error.Code;
  }
  return 0;
}

std::string Report(void (*run)()) {
  try {
    run();
  } catch (const pc::RunTimeError& error) {
    return error.what();
  }
  return {};
}

TEST(DosHeap, BlocksComeFromThePcsHeap) {
  TestPc pc;
  pc::Machine::Current().heap().SetLimit(70'000);
  EXPECT_EQ(dos::MaxAvail(), 70'000u);
  void* big = dos::GetMem(65'528);
  EXPECT_EQ(dos::MaxAvail(), 70'000u - 65'528u);
  EXPECT_EQ(dos::GetMem(0), nullptr);
  // 70'000 less 65'528 leaves 4'472 bytes, too few for 5'000.
  EXPECT_EQ(StopCode([] { dos::GetMem(5'000); }), 203);
  EXPECT_EQ(Report([] { dos::GetMem(5'000); }),
            "Runtime error 203: out of memory (a block of 5000 bytes, 4472 free)");
  dos::FreeMem(big, 65'528);
  EXPECT_EQ(dos::MaxAvail(), 70'000u);
  EXPECT_EQ(StopCode([] { dos::GetMem(65'529); }), 203);  // larger than any block
  dos::FreeMem(nullptr, 0);
}

TEST(DosHeap, ABlockGivenBackWrongStopsTheProgram) {
  TestPc pc;
  // Static, so that the lambdas below can use it without a capture.
  static void* block;
  block = dos::GetMem(100);
  EXPECT_EQ(StopCode([] { dos::FreeMem(block, 99); }), 204);
  EXPECT_EQ(Report([] { dos::FreeMem(block, 99); }),
            "Runtime error 204: a memory block was released that was not allocated (99 bytes)");
  // The refused releases left the block allocated, so the right size still works once.
  dos::FreeMem(block, 100);
  EXPECT_EQ(StopCode([] { dos::FreeMem(block, 100); }), 204);
}

}  // namespace
