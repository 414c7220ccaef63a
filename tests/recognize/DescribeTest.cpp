/*
 * Writes files with and without a SAUCE record at their end and checks what Recognizer::Describe
 * makes of them: a SauceInfo with the title and author, or nil. The fixture owns the description
 * made last and frees it before the next one and at the end of the test.
 */
#include "recognize/RecognitionFixture.h"
#include "recognize/SauceInfo.h"
#include "recognize/SauceRecord.h"

namespace {

class DescribeTest : public RecognitionTest {
 protected:
  // Runs while the base class's recognizer and machine are still alive, which freeing the
  // description needs.
  ~DescribeTest() override { recognizer.FreeDescription(described); }

  // The result is valid only until the next call, which frees it first.
  const SauceInfo* Describe(std::string_view name) {
    recognizer.FreeDescription(described);
    described = recognizer.Describe(name);
    return static_cast<const SauceInfo*>(described);
  }

  void* described = nullptr;
};

TEST_F(DescribeTest, ReadsTitleAndAuthorAsStored) {
  folder.Write("ART.ANS", "\x1b[1mpicture\x1a" + SauceRecord("Sunset", "somebody"));
  const SauceInfo* info = Describe("ART.ANS");
  ASSERT_NE(info, nullptr);
  // View shows 29 of the title's 35 bytes: six letters and 23 of the padding blanks.
  EXPECT_EQ(info->Title.View(), "Sunset" + std::string(23, ' '));
  EXPECT_EQ(info->Author.View(), "somebody" + std::string(12, ' '));
}

TEST_F(DescribeTest, KeepsTwentyNineOfThirtyFiveTitleBytesAndThePadding) {
  const std::string title = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678";
  // The explicit length keeps the NUL inside. With ten more the author fills all 20 bytes, so the
  // check shows that nothing is cut at a NUL.
  std::string author("nul\0padded", 10);
  author.append(10, '\0');
  folder.Write("ART.ASC", SauceRecord(title, author));  // the record alone: exactly 128 bytes
  const SauceInfo* info = Describe("ART.ASC");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Title.View(), title.substr(0, 29));
  EXPECT_EQ(info->Title[34], '8');  // the rest of the field is kept behind the length
  EXPECT_EQ(info->Author.View(), author);
}

// Mode 0444 makes an open that asks for write access fail for an ordinary user.
TEST_F(DescribeTest, DescribesAReadOnlyFile) {
  folder.Write("SHARED.ANS", "art" + SauceRecord("Shared", "them"), 0444);
  const SauceInfo* info = Describe("SHARED.ANS");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Title.View().substr(0, 6), "Shared");
}

TEST_F(DescribeTest, GivesNilForWhatDoesNotQualifyAndLeavesNoErrorBehind) {
  const std::string record = SauceRecord("Title", "Author");
  // These carry a valid record, so only the name can rule them out; the lower-case extension does
  // not count as .ANS.
  for (const char* name : {"ART.TXT", "ART.NFO", "ART.ans"}) folder.Write(name, record);
  folder.Write("SHORT.ANS", std::string(100, 'x'));
  // One byte after the record moves it off the last 128 bytes, where it is looked for.
  folder.Write("STRAY.ANS", record + "x");
  folder.Write("PLAIN.ANS", std::string(300, 'x'));
  folder.Write("EMPTY.ANS", "");
  folder.Folder("FOLDER.ANS");
  for (const char* name : {"ART.TXT", "ART.NFO", "ART.ans", "SHORT.ANS", "STRAY.ANS", "PLAIN.ANS",
                           "EMPTY.ANS", "FOLDER.ANS", "MISSING.ANS", "..", "A:", ".ANS", "NS"}) {
    EXPECT_EQ(Describe(name), nullptr) << name;
    EXPECT_EQ(PendingError(), 0) << name;
  }
}

TEST_F(DescribeTest, ReleasesWhatItMade) {
  folder.Write("ART.ANS", SauceRecord("Title", "Author"));
  const uint32_t before = dos::MaxAvail();
  // Calls the recognizer directly, since the fixture's Describe would keep the pointer and free it
  // a second time.
  void* info = recognizer.Describe("ART.ANS");
  ASSERT_NE(info, nullptr);
  recognizer.FreeDescription(info);
  recognizer.FreeDescription(nullptr);
  // An equal largest free block shows that the memory has been given back.
  EXPECT_EQ(dos::MaxAvail(), before);
}

}  // namespace
