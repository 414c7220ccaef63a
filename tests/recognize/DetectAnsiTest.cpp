#include <string>

#include "recognize/RecognitionFixture.h"
#include "recognize/SauceRecord.h"

namespace {

using DetectAnsiTest = RecognitionTest;

std::string Text(std::size_t count) { return std::string(count, 'a'); }

struct DetectionCase {
  const char* What;
  std::string Bytes;
  bool Ansi;
};

TEST_F(DetectAnsiTest, FindsEscapeBracketWithinTheFirstThousandSteps) {
  const DetectionCase cases[] = {
      {"at the start", "\x1b[0mart", true},
      {"escape at byte 999, bracket at 1000", Text(999) + "\x1b[", true},
      {"escape at byte 1000", Text(1000) + "\x1b[", false},
      {"one early escape reaches a byte further", "\x1bx" + Text(998) + "\x1b[", true},
      {"two early escapes reach two bytes further", "\x1bx\x1bx" + Text(997) + "\x1b[", true},
      {"but no further", "\x1bx" + Text(999) + "\x1b[", false},
      {"second escape is the first one's follower", "\x1b\x1b[abc", false},
      {"empty file", "", false},
      {"escape as the last byte", Text(9) + "\x1b", false},
      {"plain text", "just some words\r\n", false},
  };
  for (const DetectionCase& c : cases) {
    folder.Write("ART.ANS", c.Bytes);
    EXPECT_EQ(recognizer.DetectAnsi("ART.ANS"), c.Ansi ? FileKind::AnsiArt : FileKind::PlainText)
        << c.What;
    EXPECT_EQ(PendingError(pc.Dos), 0) << c.What;
  }
}

// The colour codes of bulletin boards make ANSI art only for the reading
// that takes them; every other reading pages such a piece as text.
TEST_F(DetectAnsiTest, FindsBbsCodesOnlyWhenAskedTo) {
  const DetectionCase cases[] = {
      {"a PCBoard colour code", "hi @X1Fthere", true},
      {"in lower-case hex", "@X0a", true},
      {"an address is no code", "mail me at ann@Xyz.org", false},
      {"two pipe codes", "|07grey |15white", true},
      {"one pipe is a table's rule", "a |12 b", false},
      {"no pipe code past 23", "|24 |99", false},
      {"an Avatar colour command", "\x16\x01\x1e", true},
      {"Ctrl-V before no command", "\x16\x20", false},
      {"the code near the end of the scan", Text(1996) + "@X1F", true},
      {"past it", Text(1997) + "@X1F", false},
  };
  for (const DetectionCase& c : cases) {
    folder.Write("ART.ANS", c.Bytes);
    EXPECT_EQ(recognizer.DetectAnsi("ART.ANS", true),
              c.Ansi ? FileKind::AnsiArt : FileKind::PlainText)
        << c.What;
    EXPECT_EQ(recognizer.DetectAnsi("ART.ANS"), FileKind::PlainText) << c.What;
  }
}

TEST_F(DetectAnsiTest, ReadsAReadOnlyFile) {
  folder.Write("SHARED.ANS", "\x1b[1;31mred", 0444);
  EXPECT_EQ(recognizer.DetectAnsi("SHARED.ANS"), FileKind::AnsiArt);
}

TEST_F(DetectAnsiTest, FailsQuietlyOnWhatCannotBeOpened) {
  folder.Folder("FOLDER.ANS");
  for (const char* name : {"MISSING.ANS", "FOLDER.ANS"}) {
    EXPECT_EQ(recognizer.DetectAnsi(name), FileKind::Unreadable) << name;
    EXPECT_EQ(PendingError(pc.Dos), 0) << name;
  }
}

}  // namespace
