#include <gtest/gtest.h>

#include "pc/LibArchive.h"

namespace {

// Without a library that has every function called, there is none: a
// missing file and a library of other functions both leave archives
// unread, never a call through a null pointer.
TEST(LibArchive, IsThereOnlyWithEveryFunction) {
  const pc::LibArchive* library = pc::LibArchive::Get();
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library, pc::LibArchive::Get());
  EXPECT_NE(library->entry_mtime, nullptr);
  for (const char* other : {"libtessera-no-such-library.so.1", "libm.so.6"}) {
    EXPECT_EQ(pc::LibArchive::Load(other), nullptr) << other;
  }
}

}  // namespace
