/*
 * Builds PC text screens in memory, composes them into terminal pictures and checks the glyph and
 * colours of chosen cells, then checks the character and colour tables those pictures are drawn
 * with. A screen is pairs of bytes, character then attribute, and the display flags decide how an
 * attribute is read. Composing also settles what happens when the terminal is smaller or larger
 * than the screen.
 */
#include "host/Picture.h"

#include <gtest/gtest.h>

#include "host/Cp437.h"
#include "host/Palette.h"

namespace {

// A screen whose first cell is set and whose other bytes are zero. Display points into Cells, so a
// copy of this object would still show the bytes of the original.
struct OneCellScreen {
  explicit OneCellScreen(uint8_t character, uint8_t attribute, uint8_t rows = 25)
      : Cells(rows * 160, 0) {
    Display.Rows = rows;
    Display.Cells = Cells.data();
    Cells[0] = character;
    Cells[1] = attribute;
  }
  std::vector<uint8_t> Cells;
  pc::Display Display;
};

host::DrawnCell FirstCell(const pc::Display& display, bool blinkHidden = false) {
  return host::ComposePicture(display, {80, 25}, blinkHidden).At(0, 0);
}

TEST(Picture, BlinksOrBrightensTheBackground) {
  OneCellScreen screen('A', 0x9E);  // bit 7, background 1, foreground 14
  screen.Display.BlinkEnabled = true;
  EXPECT_EQ(FirstCell(screen.Display, false), (host::DrawnCell{'A', 14, 1}));
  // In the hidden half the character becomes a blank on the same background. A blank shows no
  // foreground, hence AnyColour.
  EXPECT_EQ(FirstCell(screen.Display, true), (host::DrawnCell{' ', host::AnyColour, 1}));
  EXPECT_TRUE(host::ComposePicture(screen.Display, {80, 25}, false).Blinks);

  screen.Display.BlinkEnabled = false;
  // With blinking off, bit 7 is the high bit of the background, 1 + 8 = 9, and the hidden half no
  // longer matters.
  EXPECT_EQ(FirstCell(screen.Display, true), (host::DrawnCell{'A', 14, 9}));
  EXPECT_FALSE(host::ComposePicture(screen.Display, {80, 25}, false).Blinks);

  // A blinking blank looks the same in both halves: nothing to redraw.
  OneCellScreen blank(' ', 0x9E);
  EXPECT_FALSE(host::ComposePicture(blank.Display, {80, 25}, false).Blinks);

  // Half the cycle shown, half hidden, about 1.9 times a second.
  EXPECT_FALSE(host::BlinkHiddenAt(0));
  EXPECT_TRUE(host::BlinkHiddenAt(host::BlinkHalfPeriodMicros));
  EXPECT_FALSE(host::BlinkHiddenAt(2 * host::BlinkHalfPeriodMicros));
}

TEST(Picture, InvertsTheCellUnderThePointer) {
  OneCellScreen screen('M', 0x1E);
  screen.Display.PointerVisible = true;
  // The low digit 9 is the foreground and the high digit 6 the background. The mask leaves bits 3
  // and 7 as they were.
  EXPECT_EQ(FirstCell(screen.Display), (host::DrawnCell{'M', 9, 6}));  // 1Eh xor 77h = 69h
  screen.Display.PointerColumn = 1;
  EXPECT_EQ(FirstCell(screen.Display), (host::DrawnCell{'M', 14, 1}));
}

TEST(Picture, MapsMonochromeAttributes) {
  const struct {
    uint8_t Attribute;
    uint8_t Foreground, Background;
  } cases[] = {{0x07, 7, 0}, {0x0F, 15, 0}, {0x70, 0, 7},
               {0x00, 0, 0}, {0x01, 7, 0},  {0x1F, 15, 0}};
  for (const auto& c : cases) {
    OneCellScreen screen('m', c.Attribute);
    screen.Display.Monochrome = true;
    screen.Display.BlinkEnabled = false;
    const host::DrawnCell cell = FirstCell(screen.Display);
    EXPECT_EQ(cell.Foreground, c.Foreground) << int(c.Attribute);
    EXPECT_EQ(cell.Background, c.Background) << int(c.Attribute);
  }
}

std::string RowText(const host::TerminalPicture& picture, int row) {
  std::string text;
  for (int column = 0; column < picture.Columns; ++column)
    text += static_cast<char>(picture.At(column, row).Glyph);
  // On a row of blanks the search returns npos, and adding 1 wraps it to 0, so the text is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(Picture, ClipsToASmallTerminalAndSaysWhatItNeeds) {
  OneCellScreen screen('#', 0x07);
  for (int row = 0; row < 25; ++row)
    screen.Cells[(row * 80 + 69) * 2] = 'E';  // the last column that fits
  screen.Display.CursorVisible = true;
  screen.Display.CursorRow = 24;

  const host::TerminalPicture small = host::ComposePicture(screen.Display, {70, 20}, false);
  EXPECT_EQ(small.Columns, 70);
  EXPECT_EQ(small.Rows, 20);
  EXPECT_EQ(small.At(0, 0).Glyph, '#');
  // The notice takes the last of the 20 rows, which leaves rows 0 to 18 for the screen.
  EXPECT_EQ(small.At(69, 18).Glyph, 'E');
  EXPECT_EQ(RowText(small, 19), "Tessera needs a terminal of 80 x 25; this one is 70 x 20");
  EXPECT_FALSE(small.CursorShown) << "the cursor's row is cut off";

  // Rows enough but too narrow: the notice goes below the screen.
  const host::TerminalPicture narrow = host::ComposePicture(screen.Display, {70, 40}, false);
  // 25 screen rows and one for the notice; the picture doesn't grow to the 40 rows available.
  EXPECT_EQ(narrow.Rows, 26);
  EXPECT_EQ(narrow.At(69, 24).Glyph, 'E');
  EXPECT_EQ(RowText(narrow, 25), "Tessera needs a terminal of 80 x 25; this one is 70 x 40");
  EXPECT_TRUE(narrow.CursorShown);

  // Fifty rows need a taller terminal than twenty-five.
  OneCellScreen tall('#', 0x07, 50);
  const host::TerminalPicture short50 = host::ComposePicture(tall.Display, {80, 25}, false);
  EXPECT_EQ(RowText(short50, 24), "Tessera needs a terminal of 80 x 50; this one is 80 x 25");

  const host::TerminalPicture roomy = host::ComposePicture(screen.Display, {120, 40}, false);
  // A picture that fits keeps the size of the screen, with no notice row added.
  EXPECT_EQ(roomy.Columns, 80);
  EXPECT_EQ(roomy.Rows, 25);
}

TEST(Cp437, ShowsEachCharacterAsThePcDraws) {
  const struct {
    uint8_t Character;
    const char* Glyph;
  } cases[] = {{0x00, " "}, {0x01, "☺"}, {0x02, "☻"}, {0x0F, "☼"}, {0x10, "►"}, {0x1A, "→"},
               {0x1F, "▼"}, {0x20, " "}, {0x41, "A"}, {0x7F, "⌂"}, {0x80, "Ç"}, {0xB0, "░"},
               {0xB3, "│"}, {0xC9, "╔"}, {0xDB, "█"}, {0xE1, "ß"}, {0xFE, "■"}, {0xFF, " "}};
  for (const auto& c : cases) EXPECT_EQ(host::Cp437Glyph(c.Character), c.Glyph) << int(c.Character);

  // In running text CR, LF and Tab keep their control meaning, while 01h still becomes its picture
  // character.
  EXPECT_EQ(host::Cp437ToUtf8("Bye \x01\r\n\xb0\tx"), "Bye ☺\r\n░\tx");
}

TEST(Palette, MapsTheVgaColoursToTheNearestXterm256) {
  // Colour 1 is 0, 0, 170. The nearest level in the xterm colour cube is 175, step 3 of blue, so
  // its index is 16 + 3 = 19.
  const uint8_t expected[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                                240, 63, 83, 87, 203, 207, 227, 231};
  for (uint8_t colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(host::NearestXterm256(host::VgaColour(colour)), expected[colour]) << int(colour);
    EXPECT_EQ(host::VgaXterm256(colour), expected[colour]) << int(colour);
  }
  const host::Rgb brown = host::VgaColour(6);
  EXPECT_EQ(brown.R, 0xAA);
  EXPECT_EQ(brown.G, 0x55);
  EXPECT_EQ(brown.B, 0x00);
}

}  // namespace
