/*
 * Checks how DetectAnsi sorts files into ANSI art, plain text and unreadable ones. By default it
 * looks for an escape followed by a bracket near the start of the file. With a second argument of
 * true, whatever can be opened counts as art.
 */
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
  // An escape and its follower are taken in one step, so each early escape moves the limit one
  // byte on. "\x1bx" and 998 letters use 999 steps for 1000 bytes, and the thousandth step still
  // finds the escape at byte 1000. In "\x1b\x1b[" the second escape is used up as a follower,
  // leaving the bracket alone.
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

// The reading that takes texts as well is given every file it can open.
TEST_F(DetectAnsiTest, EveryReadableFileForTheReadingOfTexts) {
  for (const std::string bytes : {"plain text", "", "\x1b[0mart"}) {
    folder.Write("ART.ANS", bytes);
    EXPECT_EQ(recognizer.DetectAnsi("ART.ANS", true), FileKind::AnsiArt) << bytes;
    EXPECT_EQ(PendingError(pc.Dos), 0) << bytes;
  }
  EXPECT_EQ(recognizer.DetectAnsi("MISSING.ANS", true), FileKind::Unreadable);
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
