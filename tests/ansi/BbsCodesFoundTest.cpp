/*
 * Checks how bbs::CodesFound judges the first bytes of a piece: each case hands it a string as raw
 * bytes and compares the bit mask of code families it returns, NoCodes for plain text. Accepted
 * codes and near misses share one table, which pins where the evidence begins.
 */
#include <string>

#include <gtest/gtest.h>

#include "ansi/BbsCodesFound.h"

namespace {

struct FoundCase {
  const char* What;
  std::string Head;
  uint8_t Found;
};

std::string Text(std::size_t count) { return std::string(count, 'a'); }

// A piece uses a set of codes only on evidence that plain text seldom holds.
TEST(BbsCodesFound, OnEvidenceOnly) {
  // One pipe code is not enough where two are, and "@Xyz" fails because y is no hex digit.
  const FoundCase cases[] = {
      {"a PCBoard colour code", "hi @X1Fthere", bbs::PcBoardCodes},
      {"in lower-case hex", "@X0a", bbs::PcBoardCodes},
      {"cut off by the end", "@X0", bbs::NoCodes},
      {"an address is no code", "mail me at ann@Xyz.org", bbs::NoCodes},
      {"two pipe codes", "|07grey |15white", bbs::PipeCodes},
      {"one pipe is a table's rule", "a |12 b", bbs::NoCodes},
      {"no pipe code past 23", "|24 |99", bbs::NoCodes},
      {"an Avatar colour command", "\x16\x01\x1e", bbs::AvatarCodes},
      {"an area scrolled", "\x16\x0a\x01\x01\x01\x05\x05", bbs::AvatarCodes},
      {"a pattern repeated", "\x16\x19\x01x\x03", bbs::AvatarCodes},
      {"Ctrl-V before no command", "\x16\x20", bbs::NoCodes},
      {"Ctrl-V past the commands", "\x16\x0f", bbs::NoCodes},
      {"all at once", "@X1F|01|02\x16\x08", bbs::PcBoardCodes | bbs::PipeCodes | bbs::AvatarCodes},
      {"plain text", Text(100), bbs::NoCodes},
  };
  for (const FoundCase& c : cases) {
    const std::string& head = c.Head;
    // The length goes with the pointer, so a code cut short, such as "@X0", ends where the head
    // does.
    EXPECT_EQ(bbs::CodesFound({reinterpret_cast<const uint8_t*>(head.data()), head.size()}),
              c.Found)
        << c.What;
  }
}

}  // namespace
