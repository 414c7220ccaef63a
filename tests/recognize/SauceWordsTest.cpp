/*
 * Checks SauceInWords, which turns a SauceDetails into lines of text for a reader. One test
 * compares the whole output for a complete ANSi piece; the others fill in only the fields they are
 * about and look at the lines those produce. They rely on a fixed order: title, author, group,
 * date and size come first, even when empty, and the type follows with whatever lines it calls
 * for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recognize/SauceWords.h"

namespace {

SauceDetails AnsiPiece() {
  SauceDetails details;
  details.Title = "Harbour at dusk";
  details.Author = "Ann Artist";
  details.Group = "Tiles";
  details.Date = "19960731";
  details.FileSize = 4321;
  details.DataType = 1;
  details.FileType = 1;
  details.TInfo = {80, 25, 0, 0};
  details.Flags = 0x01 | 0x04 | 0x08;  // iCE colours, 9-pixel letters, legacy aspect ratio
  details.FontName = "IBM VGA";
  // The empty last comment must come out as an empty line of its own, not be dropped.
  details.Comments = {"drawn for the harbour pack", ""};
  return details;
}

TEST(SauceWords, TellsAnAnsiPieceLineByLine) {
  const std::vector<std::string> expected = {
      "Title:    Harbour at dusk",
      "Author:   Ann Artist",
      "Group:    Tiles",
      "Date:     1996-07-31",
      "Size:     4321 bytes without the record",
      "Type:     character, ANSi",
      "Width:    80 characters",
      "Lines:    25",
      "Flags:    iCE colours, 9-pixel letters, legacy aspect ratio (stretched)",
      "Font:     IBM VGA",
      "Comments:",
      "drawn for the harbour pack",
      "",
  };
  EXPECT_EQ(SauceInWords(AnsiPiece()), expected);
}

// Everything after the size line: the type, what its numbers mean, and the
// flags and font only for the types that have them.
std::vector<std::string> TypeLines(const SauceDetails& details) {
  // The result is kept in a variable because both iterators below must come from the same vector.
  // Skipping five needs at least that many lines, which holds even for details with no title,
  // author, group or date.
  const std::vector<std::string> all = SauceInWords(details);
  return std::vector<std::string>(all.begin() + 5, all.end());
}

TEST(SauceWords, NamesEachDataAndFileTypeAndWhatItsNumbersMean) {
  struct Case {
    uint8_t DataType, FileType;
    std::array<uint16_t, 4> TInfo;
    uint8_t Flags;
    std::vector<std::string> Lines;
  };
  // Flags pack three settings: bit 0 picks iCE colours over blinking, bits 1-2 the letter spacing,
  // bits 3-4 the aspect ratio. So 0x02 gives 8-pixel letters and no ratio asked, while 0x1E sets
  // both pairs to 3, which is invalid. Binary text keeps half its width in the file type: 80 means
  // 160 columns. Numbers given to HTML and XM must not show up, as those types have no use for
  // them.
  const Case cases[] = {
      {0, 0, {}, 0, {"Type:     none, 0"}},
      {1,
       0,
       {132, 40},
       0x02,
       {"Type:     character, ASCII", "Width:    132 characters", "Lines:    40",
        "Flags:    blinking, 8-pixel letters, no aspect ratio asked", "Font:     none named"}},
      {1,
       3,
       {640, 350, 16},
       0,
       {"Type:     character, RIP script", "Pixels:   640 x 350, 16 colours"}},
      {1, 6, {1, 2}, 0, {"Type:     character, HTML"}},
      {1,
       8,
       {80, 100},
       0,
       {"Type:     character, TundraDraw", "Width:    80 characters", "Lines:    100"}},
      {1,
       99,
       {80, 1},
       0,
       {"Type:     character, unknown (99)", "Width:    80 characters", "Lines:    1"}},
      {2, 10, {320, 200, 8}, 0, {"Type:     bitmap, PNG", "Pixels:   320 x 200, 8 bits deep"}},
      {3, 3, {}, 0, {"Type:     vector, 3DS"}},
      {4, 24, {}, 0, {"Type:     audio, IT"}},
      {4, 16, {22050}, 0, {"Type:     audio, SMP8", "Rate:     22050 samples a second"}},
      {4, 21, {44100}, 0, {"Type:     audio, PATCH16", "Rate:     44100 samples a second"}},
      {4, 22, {44100}, 0, {"Type:     audio, XM"}},
      {5,
       80,
       {},
       0x1E,
       {"Type:     binary text, 160 characters wide",
        "Flags:    blinking, invalid letter spacing, invalid aspect ratio",
        "Font:     none named"}},
      {6, 0, {80, 50}, 0, {"Type:     XBin, 0", "Width:    80 characters", "Lines:    50"}},
      {7, 1, {}, 0, {"Type:     archive, ARJ"}},
      {8, 0, {}, 0, {"Type:     executable, 0"}},
      {9, 2, {}, 0, {"Type:     unknown (9), 2"}},
  };
  for (const Case& c : cases) {
    SauceDetails details;
    details.DataType = c.DataType;
    details.FileType = c.FileType;
    details.TInfo = c.TInfo;
    details.Flags = c.Flags;
    // The braces widen the uint8_t values to int; streamed as they are, they would print as
    // characters.
    EXPECT_EQ(TypeLines(details), c.Lines) << int{c.DataType} << "/" << int{c.FileType};
  }
}

TEST(SauceWords, ShowsADateThatIsNoDateAsStored) {
  // Only eight digits get dashes. Two of these have the wrong length, and "1996-7-1" has the right
  // one but holds dashes already, so counting characters is not enough.
  for (const char* date : {"", "1996731", "19960731x", "1996-7-1"}) {
    SauceDetails details;
    details.Date = date;
    EXPECT_EQ(SauceInWords(details)[3], "Date:     " + std::string(date)) << date;
  }
}

}  // namespace
