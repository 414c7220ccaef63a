#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pc/DosMemberCache.h"

namespace {

std::shared_ptr<const std::string> Bytes(std::size_t count) {
  return std::make_shared<const std::string>(count, 'x');
}

// A budget of 10 bytes: what was used least recently goes first, what was
// just found stays, and what alone exceeds the budget is never kept.
TEST(DosMemberCache, KeepsWithinItsBudgetDroppingTheLeastRecentlyUsed) {
  pc::DosMemberCache cache(10);
  cache.Keep("a", Bytes(4));
  cache.Keep("b", Bytes(4));
  ASSERT_NE(cache.Find("a"), nullptr);  // now b is the least recently used
  cache.Keep("c", Bytes(4));
  EXPECT_NE(cache.Find("a"), nullptr);
  EXPECT_EQ(cache.Find("b"), nullptr);
  EXPECT_NE(cache.Find("c"), nullptr);
  EXPECT_EQ(cache.BytesKept(), 8u);

  cache.Keep("huge", Bytes(11));
  EXPECT_EQ(cache.Find("huge"), nullptr);
  EXPECT_EQ(cache.BytesKept(), 8u);

  // Bytes still held elsewhere outlive their place in the cache.
  const auto held = cache.Find("a");
  cache.Keep("d", Bytes(10));
  EXPECT_EQ(cache.Find("a"), nullptr);
  EXPECT_EQ(held->size(), 4u);
  EXPECT_EQ(cache.BytesKept(), 10u);
}

}  // namespace
