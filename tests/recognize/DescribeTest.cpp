/*
 * Checks what Describe reads from the 128-byte record at the end of a file, and when it gives
 * nothing. Each test writes files with or without a record into the scratch folder and compares
 * the title, author, group and date fields with their padding. By default the extension decides
 * whether a file is described; DescribeEveryFile lifts that condition but not the need for a
 * record.
 */
#include "recognize/RecognitionFixture.h"
#include "recognize/SauceInfo.h"
#include "recognize/SauceRecord.h"

namespace {

using DescribeTest = RecognitionTest;

TEST_F(DescribeTest, ReadsTitleAndAuthorAsStored) {
  folder.Write("ART.ANS", "\x1b[1mpicture\x1a" + SauceRecord("Sunset", "somebody"));
  const std::optional<SauceInfo> info = recognizer.Describe("ART.ANS");
  ASSERT_TRUE(info.has_value());
  // The view shows 29 of the 35 title bytes, hence 6 letters and 23 blanks; the author keeps all
  // 20, 8 letters and 12 blanks.
  EXPECT_EQ(info->Title.View(), "Sunset" + std::string(23, ' '));
  EXPECT_EQ(info->Author.View(), "somebody" + std::string(12, ' '));
}

TEST_F(DescribeTest, ReadsGroupAndDateForTheListOrders) {
  std::string record = SauceRecord("Sunset", "somebody");
  // The group follows 7 bytes of signature and version, 35 of title and 20 of author, so it starts
  // at 62, and the date at 82. Both replacements keep the field's length, so later fields stay in
  // place.
  record.replace(62, 20, std::string("crew").append(16, ' '));
  record.replace(82, 8, "19961231");
  folder.Write("ART.ANS", "picture" + record);
  const std::optional<SauceInfo> info = recognizer.Describe("ART.ANS");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->Group.View(), "crew" + std::string(16, ' '));
  EXPECT_EQ(info->Date.View(), "19961231");
}

TEST_F(DescribeTest, KeepsTwentyNineOfThirtyFiveTitleBytesAndThePadding) {
  const std::string title = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678";
  // The explicit length keeps the zero byte inside the name; without it the string would end after
  // "nul".
  std::string author("nul\0padded", 10);
  author.append(10, '\0');
  folder.Write("ART.ASC", SauceRecord(title, author));  // the record alone: exactly 128 bytes
  const std::optional<SauceInfo> info = recognizer.Describe("ART.ASC");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->Title.View(), title.substr(0, 29));
  EXPECT_EQ(info->Title[34], '8');  // the rest of the field is kept behind the length
  EXPECT_EQ(info->Author.View(), author);
}

// Mode 0444 refuses writing to an ordinary user, so the file has to be opened for reading only.
TEST_F(DescribeTest, DescribesAReadOnlyFile) {
  folder.Write("SHARED.ANS", "art" + SauceRecord("Shared", "them"), 0444);
  const std::optional<SauceInfo> info = recognizer.Describe("SHARED.ANS");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->Title.View().substr(0, 6), "Shared");
}

TEST_F(DescribeTest, GivesNilForWhatDoesNotQualifyAndLeavesNoErrorBehind) {
  const std::string record = SauceRecord("Title", "Author");
  for (const char* name : {"ART.TXT", "ART.NFO", "ART.ans"}) folder.Write(name, record);
  folder.Write("SHORT.ANS", std::string(100, 'x'));
  // One byte after the record shifts it: the last 128 bytes then begin with "AUCE00" and are no
  // record.
  folder.Write("STRAY.ANS", record + "x");
  folder.Write("PLAIN.ANS", std::string(300, 'x'));
  folder.Write("EMPTY.ANS", "");
  folder.Folder("FOLDER.ANS");
  for (const char* name : {"ART.TXT", "ART.NFO", "ART.ans", "SHORT.ANS", "STRAY.ANS", "PLAIN.ANS",
                           "EMPTY.ANS", "FOLDER.ANS", "MISSING.ANS", "..", "A:", ".ANS", "NS"}) {
    EXPECT_FALSE(recognizer.Describe(name)) << name;
    EXPECT_EQ(PendingError(pc.Dos), 0) << name;
  }
}

// Every file's record is read once every file is described, whatever its
// extension, or none; the art extensions are described either way, and a
// file without a record still has nothing to say.
TEST_F(DescribeTest, DescribesEveryExtensionOnlyWhenAskedTo) {
  const std::string record = SauceRecord("Piece", "Artist");
  const struct {
    const char* Name;
    bool ByDefault;
  } cases[] = {
      {"A.ANS", true},  {"A.ASC", true},        {"A.ICE", false},
      {"A.DRK", false}, {"A.LGO", false},       {"A.CIA", false},
      {"A.NFO", false}, {"FILE_ID.DIZ", false}, {"NOEXT", false},
  };
  for (const auto& c : cases) folder.Write(c.Name, "art" + record);
  folder.Write("PLAIN.ICE", std::string(300, 'x'));
  for (const bool every : {false, true}) {
    recognizer.DescribeEveryFile(every);
    for (const auto& c : cases) {
      const std::optional<SauceInfo> info = recognizer.Describe(c.Name);
      EXPECT_EQ(info.has_value(), every || c.ByDefault) << c.Name << " every=" << every;
      // A failed EXPECT does not end the test, so an empty result must be skipped before its title
      // is read.
      if (info) {
        EXPECT_EQ(info->Title.View().substr(0, 5), "Piece") << c.Name;
      }
    }
    EXPECT_FALSE(recognizer.Describe("PLAIN.ICE"));
    EXPECT_EQ(PendingError(pc.Dos), 0);
  }
}

}  // namespace
