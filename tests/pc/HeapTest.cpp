/*
 * Checks that a heap hands out blocks against a limit, takes each back only with the size it was
 * asked for, and falls back on a reserve when the host has no memory. Every test builds its own
 * heap, so use starts at zero, and the expected figures are running sums of the bytes held. The
 * last test puts its own allocator under the heap to make the host fail on demand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "pc/Heap.h"

namespace {

TEST(Heap, LargestFreeBlockFollowsWhatIsHeld) {
  pc::Heap heap;
  EXPECT_EQ(heap.LargestFree(), UINT32_MAX) << "no limit but the host's";
  heap.SetLimit(100'000);
  void* a = heap.Allocate(65'528);
  ASSERT_NE(a, nullptr);
  std::memset(a, 0xAA, 65'528);  // real memory, all of it
  // 34'472 bytes are left: only the bytes asked for count against the limit, with nothing added
  // for bookkeeping.
  EXPECT_EQ(heap.LargestFree(), 100'000u - 65'528u);
  void* b = heap.Allocate(heap.LargestFree());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(heap.LargestFree(), 0u);
  EXPECT_EQ(heap.Allocate(1), nullptr);
  EXPECT_TRUE(heap.Release(a, 65'528));
  EXPECT_EQ(heap.LargestFree(), 65'528u);
  EXPECT_TRUE(heap.Release(b, 100'000 - 65'528));
  EXPECT_EQ(heap.Used(), 0u);
}

TEST(Heap, BlocksThatCannotBeHad) {
  pc::Heap heap;
  EXPECT_EQ(heap.Allocate(pc::Heap::MaxBlock + 1),
            nullptr);  // no block is larger, however much is free
  EXPECT_EQ(heap.Allocate(0), nullptr);
  EXPECT_EQ(heap.Used(), 0u);
  heap.SetLimit(1'000);
  EXPECT_EQ(heap.Allocate(1'001), nullptr);
  EXPECT_NE(heap.Allocate(1'000), nullptr);  // held to the end: the heap gives it back
}

TEST(Heap, ReleaseWantsTheBlockWithItsSize) {
  pc::Heap heap;
  void* block = heap.Allocate(40);
  int local = 0;
  // A refused release must leave the block held, or the correct release further down would fail.
  EXPECT_FALSE(heap.Release(block, 39));
  EXPECT_FALSE(heap.Release(&local, 4));
  EXPECT_FALSE(heap.Release(nullptr, 4));
  EXPECT_TRUE(heap.Release(nullptr, 0));
  EXPECT_TRUE(heap.Release(block, 40));
  EXPECT_FALSE(heap.Release(block, 40));  // not twice
}

// Far more than a DOS PC's 600 KB: a list of any folder fits.
TEST(Heap, GivesWhatTheHostGives) {
  pc::Heap heap;
  std::vector<void*> blocks;
  for (int k = 0; k < 320; ++k) blocks.push_back(heap.Allocate(pc::Heap::MaxBlock));
  for (void* block : blocks) ASSERT_NE(block, nullptr);
  EXPECT_EQ(heap.Used(), 320u * pc::Heap::MaxBlock);
  for (void* block : blocks) EXPECT_TRUE(heap.Release(block, pc::Heap::MaxBlock));
}

// A host that refuses the next block asked of it.
bool refuseNext = false;
// The flag is cleared as it is read, so just one call fails and a retry within the same Allocate
// can succeed.
void* RefusingWhenTold(std::size_t size) {
  if (std::exchange(refuseNext, false)) return nullptr;
  return std::malloc(size);
}

TEST(Heap, WhenTheHostRefusesTheReserveIsAllThereIsLeft) {
  pc::Heap heap(RefusingWhenTold);
  void* first = heap.Allocate(1'000);
  refuseNext = true;
  void* second = heap.Allocate(1'000);
  ASSERT_NE(second, nullptr) << "refused, and given from the reserve";
  EXPECT_EQ(heap.LargestFree(), pc::Heap::ReserveSize - 1'000);
  refuseNext = true;
  EXPECT_EQ(heap.Allocate(1'000), nullptr) << "refused again: no reserve is left";
  EXPECT_EQ(heap.Used(), 2'000u);
  EXPECT_TRUE(heap.Release(first, 1'000));
  EXPECT_TRUE(heap.Release(second, 1'000));
  // The reserve was given up for good, so it now counts as ordinary room: ReserveSize - 1'000
  // after the second block, plus 1'000 for each of the two released.
  EXPECT_EQ(heap.LargestFree(), pc::Heap::ReserveSize + 1'000);
}

}  // namespace
