#include "pc/DosCodePage.h"

#include <gtest/gtest.h>

#include "pc/Utf8.h"

namespace {

// Host names come as any bytes: what code page 437 cannot spell, and what is
// not UTF-8, each become the one byte no DOS name holds.
TEST(DosCodePage, SpellsHostNamesInCodePage437) {
  const struct {
    const char* Host;
    std::string Dos;
  } cases[] = {
      {"readme.txt", "readme.txt"},
      {"Çé ÿ£", "\x80\x82 \x98\x9C"},
      {"\u00A0░█", "\xFF\xB0\xDB"},                // the no-break space is a character of names
      {"☺⌂", std::string(2, '\0')},                // the pictures of control codes are not
      {"€", std::string(1, '\0')},                 // not in the code page
      {"a\xC3", std::string("a") + '\0'},          // cut off
      {"\xC0\x80", std::string(2, '\0')},          // overlong
      {"\xED\xA0\x80", std::string(3, '\0')},      // a surrogate
      {"\xF4\x90\x80\x80", std::string(4, '\0')},  // beyond U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(pc::HostNameToCp437(c.Host), c.Dos) << c.Host;

  EXPECT_EQ(pc::Cp437ToHostName("\x9B\xE1\xFF.TXT"), "¢ß\u00A0.TXT");
}

TEST(DosCodePage, EncodesEveryLengthOfUtf8) {
  for (const char32_t code : {U'A', U'\u00E9', U'\u2591', U'\U0001F600'}) {
    const pc::Utf8Char encoded = pc::EncodeUtf8(code);
    std::size_t at = 0;
    EXPECT_EQ(pc::DecodeUtf8(encoded.View(), at), static_cast<int32_t>(code));
    EXPECT_EQ(at, encoded.Length);
  }
  EXPECT_EQ(pc::EncodeUtf8(U'\U0001F600').View(), "\xF0\x9F\x98\x80");
}

}  // namespace
