/*
 * Checks how a picture's format is told from its metadata record, its signature and its file name,
 * and which lines the information window then shows for it. Each test writes files into the
 * fixture's scratch folder and asks the recognizer about them by name. Binary art is recognized
 * only after RecognizeBinaryArt(true), so the tests that expect a format or a code page switch it
 * on first.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "recognize/InfoLines.h"
#include "recognize/RecognitionFixture.h"
#include "support/BinaryArt.h"

namespace {

using BinaryArtRecognitionTest = RecognitionTest;

std::string SmallXBin() {
  XBinWriter xbin(2, 1);
  xbin.Data = BinaryText({{'a', 7}, {'b', 7}});
  return xbin.Bytes();
}

TEST_F(BinaryArtRecognitionTest, TheRecordThenTheSignatureThenTheNameTellTheFormat) {
  struct Case {
    const char* Name;
    std::string Bytes;
    PictureFormat Format;
  };
  // Bytes 94 and 95 of the record hold the data type and the file type. Type 1 with file type 0
  // makes ART.BIN Ansi in spite of its name, but leaves ART.ADF ArtWorx; type 1 with file type 8
  // is TundraDraw. Without a signature, .XB falls back to Ansi, while .IDF and .TND are still
  // taken by name.
  const Case cases[] = {
      {"ART.BIN", BinaryText({{'a', 7}}), PictureFormat::BinaryText},
      {"art.bin", BinaryText({{'a', 7}}), PictureFormat::BinaryText},
      {"ART.ANS", BinaryText({{'a', 7}}) + BinaryTextSauce(80), PictureFormat::BinaryText},
      {"ART.ANS", SmallXBin(), PictureFormat::XBin},
      {"ART.XB", SmallXBin(), PictureFormat::XBin},
      {"ART.XB", "no signature", PictureFormat::Ansi},
      {"ART.BIN", "\x1b[0m" + SauceRecord("a", "b").replace(94, 1, "\x01"), PictureFormat::Ansi},
      {"BIN", "no extension", PictureFormat::Ansi},
      {"ART.ADF", ArtWorx({}, {}) + SauceRecord("a", "b").replace(94, 1, "\x01"),
       PictureFormat::ArtWorx},
      {"ART.ANS", IceDraw(80, 1, "", {}), PictureFormat::IceDraw},
      {"art.idf", "no header", PictureFormat::IceDraw},
      {"ART.ANS", tundra::Header() + "x", PictureFormat::TundraDraw},
      {"ART.TND", "x", PictureFormat::TundraDraw},
      {"ART.ANS", "x" + SauceRecord("a", "b").replace(94, 2, "\x01\x08"),
       PictureFormat::TundraDraw},
  };
  recognizer.RecognizeBinaryArt(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    folder.Write(c.Name, c.Bytes);
    EXPECT_EQ(recognizer.FormatOf(c.Name), c.Format);
    // Rows expected to be Ansi are left out because their kind depends on the content: one holds
    // an escape sequence, the others are plain words.
    if (c.Format != PictureFormat::Ansi) {
      EXPECT_EQ(recognizer.DetectAnsi(c.Name), FileKind::AnsiArt);
    }
    EXPECT_EQ(PendingError(pc.Dos), 0);
  }
}

// The switch is left at its default here. Ansi is then the fallback answer of FormatOf, even for a
// .BIN name.
TEST_F(BinaryArtRecognitionTest, WithoutThemBinaryArtIsTextAndTheWindowNamesNoFormat) {
  folder.Write("ART.BIN", BinaryText({{'a', 7}}));
  EXPECT_EQ(recognizer.DetectAnsi("ART.BIN"), FileKind::PlainText);
  EXPECT_EQ(recognizer.FormatOf("ART.BIN"), PictureFormat::Ansi);
  EXPECT_TRUE(recognizer.FormatLines("ART.BIN").empty());
}

TEST_F(BinaryArtRecognitionTest, TheWindowNamesTheFormatItsSizeItsPaletteAndItsFont) {
  XBinWriter xbin(160, 50);
  xbin.Packed = true;
  xbin.Palette.assign(16, {1, 2, 3});
  xbin.FontGlyphs = 512;
  xbin.FontHeight = 8;
  folder.Write("FONTED.XB", xbin.Bytes());
  recognizer.RecognizeBinaryArt(true);
  const std::vector<std::string> lines = InfoLinesFor(pc.Dos, recognizer, "FONTED.XB", false);
  // The format line is searched for, since other lines come before it. The assertion below must
  // stop the test if it is missing, because the three lines after it are read next.
  const auto at = std::find(lines.begin(), lines.end(), "Format:   XBin");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(std::vector(at + 1, at + 4),
            (std::vector<std::string>{
                "          160 x 50 cells, packed",
                "          its own palette, shown as it is",
                "          its own font (512 characters, 8 rows): not shown here",
            }));
}

// The code page the record's font names, for the reading that draws in it.
TEST_F(BinaryArtRecognitionTest, TheWindowNamesTheCodePageOfTheFont) {
  // The font name field starts at byte 106 and is 22 bytes long. Replacing as many bytes as the
  // name has keeps the record at 128 bytes, with zeros after the name.
  const auto withFont = [](std::string_view font) {
    return "\x1b[0mx" + SauceRecord("a", "b").replace(106, font.size(), font);
  };
  folder.Write("CYR.ANS", withFont("IBM VGA50 866"));
  folder.Write("AMIGA.ANS", withFont("Amiga MicroKnight"));
  folder.Write("NONE.ANS", "\x1b[0mx" + SauceRecord("a", "b"));
  // The same file is asked about before and after the switch, so the first, empty answer must not
  // stick.
  EXPECT_TRUE(recognizer.FormatLines("CYR.ANS").empty()) << "the classic reading";
  recognizer.RecognizeBinaryArt(true);
  EXPECT_EQ(recognizer.FormatLines("CYR.ANS"), std::vector<std::string>{"Code page: 866"});
  EXPECT_EQ(recognizer.FormatLines("AMIGA.ANS"),
            std::vector<std::string>{"Code page: 819 (Latin-1)"});
  EXPECT_TRUE(recognizer.FormatLines("NONE.ANS").empty());
}

}  // namespace
