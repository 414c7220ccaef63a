/*
 * Exercises Recognizer::ReadSauce on files built byte by byte: a full record, comment lines, odd
 * file names, and endings that hold no valid record. Each case writes a file into the fixture's
 * scratch folder, which is the virtual PC's current directory, then reads it back by its plain DOS
 * name. Apart from the file name test, each read is followed by a check that no DOS error is left
 * pending.
 */
#include <string>
#include <vector>

#include "recognize/FullSauceRecord.h"
#include "recognize/RecognitionFixture.h"

namespace {

using ReadSauceTest = RecognitionTest;

const std::string Art = "\x1b[1;31mred art\r\n\x1a";

TEST_F(ReadSauceTest, ReadsEveryFieldWithoutItsPadding) {
  FullSauceRecord record;
  record.Title = std::string(35, 'T');  // a full field keeps all its bytes
  // The length of 10 keeps what follows the NUL; from the literal alone the string would stop
  // after "nul".
  record.Author = std::string("nul\0padded", 10);
  // The first two words would show swapped bytes, and the last two need all 16 bits, read as
  // unsigned.
  record.TInfo = {0x0102, 0x0304, 0xFFFF, 0x8000};
  record.Flags = 0x13;
  record.FontName = "Amiga Topaz 2+";
  folder.Write("ART.ANS", Art + record.Bytes());
  const std::optional<SauceDetails> details = recognizer.ReadSauce("ART.ANS");
  ASSERT_TRUE(details.has_value());
  EXPECT_EQ(details->Title, std::string(35, 'T'));
  EXPECT_EQ(details->Author, std::string("nul\0padded", 10));  // only the end is padding
  EXPECT_EQ(details->Group, "Tiles");
  EXPECT_EQ(details->Date, "19960731");
  EXPECT_EQ(details->FileSize, 0x00012345u);
  EXPECT_EQ(details->DataType, 1);
  EXPECT_EQ(details->FileType, 1);
  EXPECT_EQ(details->TInfo, (std::array<uint16_t, 4>{0x0102, 0x0304, 0xFFFF, 0x8000}));
  EXPECT_EQ(details->Flags, 0x13);
  EXPECT_EQ(details->FontName, "Amiga Topaz 2+");
  EXPECT_TRUE(details->Comments.empty());
  EXPECT_EQ(PendingError(pc.Dos), 0);
}

TEST_F(ReadSauceTest, TakesTheCommentLinesOnlyWhereTheRecordSaysTheyAre) {
  const std::vector<std::string> lines = {"first line", std::string(64, 'x'), "", "last"};
  struct Case {
    const char* What;
    std::string Bytes;
    std::vector<std::string> Comments;
  };
  FullSauceRecord withLines;
  withLines.Comments = lines;
  FullSauceRecord overstated = withLines;
  overstated.CommentCount = 5;  // one more than the block holds: its mark is not there
  FullSauceRecord tooMany = withLines;
  tooMany.CommentCount = 255;  // more than the whole file
  FullSauceRecord understated = withLines;
  understated.CommentCount = 3;  // the block seems to start in the first line
  FullSauceRecord noBlock;
  noBlock.CommentCount = 2;
  // A comment block is a 5-byte mark and 64 bytes a line, right before the record. Three lines
  // announced for four lead back 5 + 3 * 64 = 197 bytes instead of 261, into text. Two lines with
  // no block need 133 bytes, which the 300 letters can fill, so only the missing mark gives it
  // away.
  const Case cases[] = {
      {"four lines", Art + withLines.Bytes(), lines},
      {"four lines, nothing before them", withLines.Bytes(), lines},
      {"more lines announced than there are", Art + overstated.Bytes(), {}},
      {"more than the file holds", overstated.Bytes(), {}},
      {"far more than the file holds", Art + tooMany.Bytes(), {}},
      {"fewer announced", Art + understated.Bytes(), {}},
      {"lines announced, no block", std::string(300, 'a') + noBlock.Bytes(), {}},
  };
  for (const Case& c : cases) {
    folder.Write("ART.ANS", c.Bytes);
    const std::optional<SauceDetails> details = recognizer.ReadSauce("ART.ANS");
    ASSERT_TRUE(details.has_value()) << c.What;
    EXPECT_EQ(details->Comments, c.Comments) << c.What;
    // A wrong count may cost the comments, but not the record's own fields.
    EXPECT_EQ(details->Title, "Harbour at dusk") << c.What;
    EXPECT_EQ(PendingError(pc.Dos), 0) << c.What;
  }
}

TEST_F(ReadSauceTest, ReadsARecordWhateverTheFileIsNamed) {
  for (const char* name : {"ART.TXT", "ART.NFO", "NONAME"}) {
    folder.Write(name, FullSauceRecord().Bytes());
    EXPECT_TRUE(recognizer.ReadSauce(name).has_value()) << name;
  }
}

TEST_F(ReadSauceTest, GivesNoneForBadRecordsAndLeavesNoErrorBehind) {
  const std::string record = FullSauceRecord().Bytes();
  folder.Write("SHORT.ANS", record.substr(1));
  // The stray byte shifts the file's last 128 bytes by one, so they no longer begin with the mark.
  folder.Write("STRAY.ANS", record + "x");
  folder.Write("WRONGID.ANS", "sauce" + record.substr(5));
  folder.Write("EMPTY.ANS", "");
  folder.Folder("FOLDER.ANS");
  for (const char* name :
       {"SHORT.ANS", "STRAY.ANS", "WRONGID.ANS", "EMPTY.ANS", "FOLDER.ANS", "MISSING.ANS"}) {
    EXPECT_FALSE(recognizer.ReadSauce(name)) << name;
    EXPECT_EQ(PendingError(pc.Dos), 0) << name;
  }
}

}  // namespace
