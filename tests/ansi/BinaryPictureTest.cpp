/*
 * Converts pictures stored in binary formats, BinaryText, XBin, ArtWorx, IceDraw and TundraDraw,
 * and checks the cells, width, palette, font and bright background flag that come out. Each test
 * builds the file's bytes with helper writers, has them saved and converted under a chosen name,
 * and then looks at the conversion's result and at the cells read back. Names matter as well as
 * bytes, since some formats are told by a signature and others by the extension or the record.
 */
#include <gtest/gtest.h>

#include "ansi/FullConversionFixture.h"
#include "ansi/SauceHints.h"
#include "support/BinaryArt.h"

namespace {

class BinaryPictureTest : public FullConversionTest {
 protected:
  // Leaves the outcome in result and the cells for the other accessors, so it has to run before
  // them. A failed ASSERT here returns from this method only; the calling test goes on.
  void ConvertNamed(const std::string& name, const std::string& bytes) {
    folder.Write(name, bytes);
    result = full.ConvertAnsi(name, settings, CellFileName);
    ASSERT_TRUE(result.Converted);
    ReadCells();
    ASSERT_EQ(CellCount(), result.CellCount);
  }
  // A cell is two bytes, the character first; at() throws for a cell past the end.
  char CharAt(std::size_t cell) const { return static_cast<char>(cells.at(cell * 2)); }
};

// The character repeats every 10 cells and the attribute every 16, so a cell shows where it came
// from: cell 40 is '0' in 18h, cell 0 is '0' in 10h.
std::vector<ArtCell> Numbered(int count) {
  std::vector<ArtCell> cells;
  for (int i = 0; i < count; ++i) {
    cells.push_back({static_cast<char>('0' + i % 10), static_cast<uint8_t>(0x10 + i % 16)});
  }
  return cells;
}

TEST_F(BinaryPictureTest, BinaryTextTakesItsWidthFromTheRecordElseIsOneHundredSixtyWide) {
  struct Case {
    const char* Name;
    std::string Record;
    int16_t Width;
  };
  const Case cases[] = {
      {"ART.BIN", "", 160},
      {"ART.BIN", BinaryTextSauce(80), 80},
      {"ART.XYZ", BinaryTextSauce(160), 160},  // the record wins over the name
      {"ART.BIN", BinaryTextSauce(40), 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(c.Width));
    // Two full rows, so a wrong width shows in both the line width and the cell that opens the
    // second row.
    ConvertNamed(c.Name, BinaryText(Numbered(2 * c.Width)) + c.Record);
    EXPECT_EQ(result.LineWidth, c.Width);
    ASSERT_EQ(CellCount(), 2 * c.Width);
    // The second row starts with the cell after the first row's last.
    EXPECT_EQ(CharAt(c.Width), static_cast<char>('0' + c.Width % 10));
    EXPECT_EQ(AttrAt(c.Width), 0x10 + c.Width % 16);
    EXPECT_FALSE(result.Palette);
  }
}

TEST_F(BinaryPictureTest, BinaryTextKeepsEveryAttributeAndEndsInAWholeRow) {
  // Bit 7 and the bright bits as they lie; an odd byte at the end is no cell.
  ConvertNamed("ART.BIN", BinaryText({{'A', 0xFF}, {'B', 0x8C}, {'C', 0x00}}) + "D");
  // Three cells are filled up with blanks to one row of the default 160; the lone D adds nothing.
  EXPECT_EQ(CellCount(), 160);
  EXPECT_EQ(Text().substr(0, 4), "ABC ");
  EXPECT_EQ(AttrAt(0), 0xFF);
  EXPECT_EQ(AttrAt(1), 0x8C);
  EXPECT_EQ(AttrAt(2), 0x00);
  // Attributes with bit 7 set do not ask for bright backgrounds by themselves.
  EXPECT_FALSE(result.BrightBackgrounds);
}

TEST_F(BinaryPictureTest, TheRecordsIceFlagAsksForBrightBackgrounds) {
  ConvertNamed("ART.BIN", BinaryText(Numbered(80)) + BinaryTextSauce(80, 0x01));
  EXPECT_TRUE(result.BrightBackgrounds);
}

TEST_F(BinaryPictureTest, TheViewModesComposeTheStoredAttributes) {
  settings.ViewMode = ViewerSettings::Negative;
  ConvertNamed("ART.BIN", BinaryText({{'A', 0x1E}}));
  // Yellow on blue, 1Eh, turns into foreground 0 on background 15, so stored attributes are
  // composed and not passed through.
  EXPECT_EQ(AttrAt(0), 0xF0);
}

TEST_F(BinaryPictureTest, AnXBinUnpacksRunsOfEveryKind) {
  XBinWriter xbin(4, 3);
  xbin.Packed = true;
  // The four kinds of run give 2, 2, 4 and 4 cells, which fills the 4 by 3 picture exactly, and
  // each row ends where a run does.
  xbin.Data = xbin_run::None({{'a', 0x01}, {'b', 0x02}}) + xbin_run::SameCharacter('c', {3, 4}) +
              xbin_run::SameAttribute(0x05, "defg") + xbin_run::Both('h', 0x06, 4);
  ConvertNamed("ART.XB", xbin.Bytes());
  EXPECT_EQ(result.LineWidth, 4);
  EXPECT_EQ(Text(), "abccdefghhhh");
  const uint8_t attributes[] = {1, 2, 3, 4, 5, 5, 5, 5, 6, 6, 6, 6};
  for (std::size_t i = 0; i < std::size(attributes); ++i) EXPECT_EQ(AttrAt(i), attributes[i]) << i;
}

TEST_F(BinaryPictureTest, AnXBinsPaletteAndFontComeBeforeItsCells) {
  // Whatever the name: the signature tells the format.
  for (const int glyphs : {256, 512}) {
    SCOPED_TRACE(glyphs);
    XBinWriter xbin(2, 1);
    xbin.FontHeight = 8;
    xbin.FontGlyphs = glyphs;
    xbin.Palette.assign(16, {0, 0, 0});
    // Palette values have 6 bits and widen to 8 by repeating their top two bits below: 63 gives
    // 255, 32 gives 128 + 2 = 130, and 1 gives 4.
    xbin.Palette[1] = {63, 32, 1};
    xbin.Data = BinaryText({{'x', 0x01}, {'y', 0x10}});
    ConvertNamed("ART.DAT", xbin.Bytes());
    EXPECT_EQ(Text(), "xy");
    ASSERT_TRUE(result.Palette);
    EXPECT_EQ((*result.Palette)[1], (pc::Rgb{255, 130, 4}));
    EXPECT_EQ((*result.Palette)[0], (pc::Rgb{0, 0, 0}));
    ASSERT_TRUE(result.Font);
    EXPECT_EQ(result.Font->Glyphs, glyphs);
    EXPECT_EQ(result.Font->Height, 8);
    EXPECT_EQ(result.Font->Bits, std::vector<uint8_t>(static_cast<std::size_t>(glyphs) * 8, 0x55));
  }
}

// In a picture of 512 glyphs the view modes compose the colours but leave
// attribute bit 3, which picks the glyph.
TEST_F(BinaryPictureTest, AnXBinOf512GlyphsKeepsItsGlyphBankInEveryViewMode) {
  for (const int16_t mode :
       {ViewerSettings::Grayscale, ViewerSettings::Negative, ViewerSettings::Ascii}) {
    SCOPED_TRACE(mode);
    settings.ViewMode = mode;
    XBinWriter xbin(4, 1);
    xbin.FontGlyphs = 512;
    // Bit 3 is set in 08h and 1Fh and clear in 07h and 70h, so cells 0 and 2 must keep it and the
    // other two must not gain it.
    xbin.Data = BinaryText({{'a', 0x08}, {'b', 0x07}, {'c', 0x1F}, {'d', 0x70}});
    ConvertNamed("ART.XB", xbin.Bytes());
    for (std::size_t cell = 0; cell < 4; ++cell)
      EXPECT_EQ(AttrAt(cell) & 0x08, cell == 0 || cell == 2 ? 0x08 : 0) << cell;
  }
}

TEST_F(BinaryPictureTest, AnXBinWithoutBlinkingAsksForBrightBackgrounds) {
  XBinWriter xbin(1, 1);
  xbin.NonBlink = true;
  xbin.Data = BinaryText({{'x', 0x81}});
  ConvertNamed("ART.XB", xbin.Bytes());
  EXPECT_TRUE(result.BrightBackgrounds);
  EXPECT_FALSE(result.Palette);
}

TEST_F(BinaryPictureTest, AnXBinHeaderIsCutToWhatTheFileHolds) {
  struct Case {
    const char* What;
    uint16_t Width, Height;
    bool Packed;
    std::string Data;  // after the header
    std::string Text;
  };
  // Four cells at width 3 make two rows however tall the header claims, the second filled with
  // blanks. The cut run keeps its count byte, one whole cell and half of the next; the half is
  // dropped and the row filled.
  const Case cases[] = {
      {"taller than its cells", 3, 1000, false, BinaryText(Numbered(4)), "0123  "},
      {"shorter than its cells", 2, 1, false, BinaryText(Numbered(4)), "01"},
      {"a run cut off", 4, 1, true, xbin_run::None(Numbered(3)).substr(0, 4), "0   "},
      {"no width", 0, 5, false, BinaryText(Numbered(4)), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    XBinWriter xbin(c.Width, c.Height);
    xbin.Packed = c.Packed;
    xbin.Data = c.Data;
    ConvertNamed("ART.XB", xbin.Bytes());
    EXPECT_EQ(Text(), c.Text);
  }
  // A font that reaches past the end leaves no cells.
  XBinWriter xbin(2, 1);
  xbin.FontGlyphs = 512;
  const std::string bytes = xbin.Bytes();
  ConvertNamed("ART.XB", bytes.substr(0, bytes.size() / 2));
  EXPECT_EQ(CellCount(), 0);
}

TEST_F(BinaryPictureTest, AnXBinWiderThanTheViewKeepsItsLeftColumns) {
  constexpr uint16_t Wide = MaxPictureWidth + 6;
  XBinWriter xbin(Wide, 2);
  // The six extra cells of each row must be skipped in the data too; otherwise the second row
  // would open with leftover a's.
  xbin.Data = BinaryText(std::vector<ArtCell>(Wide, {'a', 7})) +
              BinaryText(std::vector<ArtCell>(Wide, {'b', 7}));
  ConvertNamed("ART.XB", xbin.Bytes());
  EXPECT_EQ(result.LineWidth, MaxPictureWidth);
  EXPECT_EQ(Text(), std::string(MaxPictureWidth, 'a') + std::string(MaxPictureWidth, 'b'));
}

TEST_F(BinaryPictureTest, ARecordOfAnotherDataTypeKeepsABinNameAnsi) {
  // The name alone would make this a picture 160 wide; the character record makes it ANSI text of
  // 80 columns, and the escape sequence is obeyed.
  ConvertNamed("ART.BIN", "\x1b[1mAB" + CharacterSauce(1, 80));
  EXPECT_EQ(result.LineWidth, 80);
  EXPECT_EQ(Text().substr(0, 2), "AB");
}

}  // namespace

namespace {

TEST_F(BinaryPictureTest, AnArtWorxPictureShowsTheSixteenDacColoursOfItsText) {
  // The 64 registers start out black, so only the three set below can give a colour.
  std::vector<std::array<uint8_t, 3>> dac(64);
  dac[0x14] = {63, 0, 0};  // what brown shows
  dac[0x06] = {0, 63, 0};  // a register no text colour shows
  dac[0x3F] = {1, 2, 3};   // bright white
  ConvertNamed("ART.ADF", ArtWorx(dac, {{'a', 0x06}, {'b', 0x8F}}));
  EXPECT_EQ(result.LineWidth, 80);
  EXPECT_EQ(Text().substr(0, 3), "ab ");
  EXPECT_EQ(AttrAt(1), 0x8F);
  EXPECT_TRUE(result.BrightBackgrounds);
  ASSERT_TRUE(result.Palette);
  // Text colour 6 is looked up through register 14h, so it is red; the green in register 06h would
  // show that the number had been used directly.
  EXPECT_EQ((*result.Palette)[6], (pc::Rgb{255, 0, 0}));
  EXPECT_EQ((*result.Palette)[15], (pc::Rgb{4, 8, 12}));
}

TEST_F(BinaryPictureTest, AnIceDrawPictureRepeatsItsRunsAndTakesThePaletteAtItsEnd) {
  const std::string data = BinaryText({{'a', 0x1F}}) + IceDrawRun(3, 'b', 0x20) +
                           BinaryText({{'c', 0x07}}) + IceDrawRun(2, 'd', 0x30);
  // Named anything: the signature tells it.
  ConvertNamed("ART.DAT", IceDraw(4, 2, data, {{0, 0, 0}, {63, 63, 0}}));
  EXPECT_EQ(result.LineWidth, 4);
  // The runs and single cells add up to 7 of the 8 cells, and the last one stays blank.
  EXPECT_EQ(Text(), "abbbcdd ");
  EXPECT_EQ(AttrAt(1), 0x20);
  EXPECT_EQ(AttrAt(5), 0x30);
  EXPECT_TRUE(result.BrightBackgrounds);
  ASSERT_TRUE(result.Palette);
  EXPECT_EQ((*result.Palette)[1], (pc::Rgb{255, 255, 0}));
}

TEST_F(BinaryPictureTest, AnIceDrawPictureTooShortForItsFontIsAllCellsAndKeepsItsSize) {
  // A run past the picture's cells, and no room for a font or a palette.
  const std::string bytes = IceDraw(2, 1, IceDrawRun(9, 'z', 0x07), {});
  // Keeps the 12 bytes of the header and the 6 of the run. The run of nine stops at the picture's
  // two cells.
  ConvertNamed("ART.IDF", bytes.substr(0, 12 + 6));
  EXPECT_EQ(Text(), "zz");
  EXPECT_FALSE(result.Palette);
}

}  // namespace

namespace {

TEST_F(BinaryPictureTest, ATundraDrawPictureTakesItsFirstSixteenColoursExactly) {
  using namespace tundra;
  const std::string orange = Rgb(250, 120, 10), navy = Rgb(1, 2, 3);
  // The pen's colours carry over from one character to the next, so f is still navy after the
  // move. The move counts from 0: row 2, column 3 is cell 163, and the picture has three rows.
  ConvertNamed("ART.TND", Header() + "ab" + Foreground('c', orange) + Background('d', navy) +
                              Both('e', navy, orange) + MoveTo(2, 3) + "f");
  EXPECT_EQ(result.LineWidth, 80);
  ASSERT_EQ(CellCount(), 3 * 80);
  EXPECT_EQ(Text().substr(0, 5), "abcde");
  EXPECT_EQ(CharAt(2 * 80 + 3), 'f');
  ASSERT_TRUE(result.Palette);
  // Goes through the palette instead of expecting fixed attributes, so the order in which colours
  // get their entries does not matter.
  const auto colourOf = [&](std::size_t cell, bool background) {
    return (*result.Palette)[background ? AttrAt(cell) >> 4 : AttrAt(cell) & 0x0F];
  };
  EXPECT_EQ(colourOf(0, false), (pc::Rgb{170, 170, 170}));
  EXPECT_EQ(colourOf(0, true), (pc::Rgb{0, 0, 0}));
  EXPECT_EQ(colourOf(2, false), (pc::Rgb{250, 120, 10}));
  EXPECT_EQ(colourOf(3, true), (pc::Rgb{1, 2, 3}));
  EXPECT_EQ(colourOf(4, false), (pc::Rgb{1, 2, 3}));
  EXPECT_EQ(colourOf(4, true), (pc::Rgb{250, 120, 10}));
  EXPECT_EQ(colourOf(2 * 80 + 3, false), (pc::Rgb{1, 2, 3}));
  EXPECT_TRUE(result.BrightBackgrounds);
}

TEST_F(BinaryPictureTest, ATundraDrawColourPastTheSixteenthIsTheNearestOfThem) {
  using namespace tundra;
  std::string bytes = Header();
  // With the pen's two, sixteen colours in all; then one near the fifth.
  for (uint8_t blue = 16; blue <= 14 * 16; blue += 16) bytes += Foreground('x', Rgb(0, 0, blue));
  bytes += Foreground('y', Rgb(0, 1, 47));
  ConvertNamed("ART.TND", bytes + CharacterSauce(8, 40));
  EXPECT_EQ(result.LineWidth, 40);
  EXPECT_EQ((*result.Palette)[AttrAt(14) & 0x0F], (pc::Rgb{0, 0, 48}));
}

TEST_F(BinaryPictureTest, ATundraDrawCommandCutOffEndsThePicture) {
  using namespace tundra;
  // A move and a colour command each lose their last bytes, and a 1Ah byte stands before a z. In
  // each round only the a shows, in one row filled with blanks.
  for (const std::string& cut :
       {MoveTo(1, 1).substr(0, 5), Foreground('z', Rgb(1, 1, 1)).substr(0, 4),
        std::string("\x1a"
                    "z")}) {
    ConvertNamed("ART.TND", Header() + "a" + cut);
    EXPECT_EQ(Text().substr(0, 2), "a ");
    EXPECT_EQ(CellCount(), 80);
  }
}

}  // namespace
