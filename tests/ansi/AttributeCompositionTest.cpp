/*
 * Checks ComposeAttribute against a table that pairs colours, flags, view mode and the
 * extended-colours switch with the one attribute byte expected. That byte holds the background in
 * its high four bits and the foreground in its low four, with blink in bit 7. The single test
 * walks the rows in order; they share no state, so a row can be added or moved freely.
 */
#include <gtest/gtest.h>

#include "ansi/AttributeComposition.h"

namespace {

struct AttributeCase {
  const char* State;
  uint8_t Foreground, Background;
  AttrFlag Flags;
  // A plain number, so that rows can also pass 1 and 9, which are expected to compose as normal.
  int16_t ViewMode;
  bool ExtendedColors;
  uint8_t Expected;
};

using enum AttrFlag;
constexpr AttrFlag None{}, Both = Bright | Blink;

// The normal rows expect (foreground, plus 8 if bright) | background * 16, with bit 7 set for
// blink. A sum above 15 spills into the background: 9 + 8 is 17, or 0x11, and over background 1
// the or still gives 0x11 where adding would give 0x21. In grey mode, blink on black changes the
// byte only with extended colours: 0x07 becomes 0x87.
const AttributeCase Cases[] = {
    {"light grey on black", 7, 0, None, ViewerSettings::Normal, false, 0x07},
    {"after 1;33;44", 6, 1, Bright, ViewerSettings::Normal, false, 0x1E},
    {"blinking red", 4, 0, Blink, ViewerSettings::Normal, false, 0x84},
    {"before any colour", 15, 0, None, ViewerSettings::Normal, false, 0x0F},
    {"bright before any colour spills", 15, 0, Bright, ViewerSettings::Normal, false, 0x17},
    {"bright colour 9 spills", 9, 0, Bright, ViewerSettings::Normal, false, 0x11},
    {"bright colour 9 or-ed with background", 9, 1, Bright, ViewerSettings::Normal, false, 0x11},
    {"background 8 reaches bit 7", 7, 8, None, ViewerSettings::Normal, false, 0x87},
    {"background 9 reaches bit 7", 7, 9, None, ViewerSettings::Normal, false, 0x97},
    {"fill blank", 0, 0, None, ViewerSettings::Normal, false, 0x00},
    {"bright fill blank", 0, 0, Bright, ViewerSettings::Normal, false, 0x08},
    {"blinking fill blank", 0, 0, Blink, ViewerSettings::Normal, false, 0x80},
    {"bright blinking fill blank", 0, 0, Both, ViewerSettings::Normal, false, 0x88},
    {"extended colours leave normal alone", 4, 0, Blink, ViewerSettings::Normal, true, 0x84},
    {"mode 1 composes as normal", 6, 1, Bright, 1, false, 0x1E},
    {"unknown mode composes as normal", 6, 1, Bright, 9, false, 0x1E},
    {"ascii", 6, 1, Both, ViewerSettings::Ascii, true, 0x0F},
    {"negative", 6, 1, Both, ViewerSettings::Negative, false, 0xF0},
    {"grey: colour on colour", 4, 1, None, ViewerSettings::Grayscale, false, 0x88},
    {"grey: bright colour", 4, 1, Bright, ViewerSettings::Grayscale, false, 0x87},
    {"grey: blinking colour", 4, 1, Blink, ViewerSettings::Grayscale, false, 0x78},
    {"grey: light grey", 7, 0, None, ViewerSettings::Grayscale, false, 0x07},
    {"grey: bright light grey", 7, 0, Bright, ViewerSettings::Grayscale, false, 0x0F},
    {"grey: bright black", 0, 0, Bright, ViewerSettings::Grayscale, false, 0x08},
    {"grey: black on light grey", 0, 7, None, ViewerSettings::Grayscale, false, 0x70},
    {"grey: blink on black", 7, 0, Blink, ViewerSettings::Grayscale, false, 0x07},
    {"grey: blink on black, extended", 7, 0, Blink, ViewerSettings::Grayscale, true, 0x87},
    {"grey: blink on light grey", 0, 7, Blink, ViewerSettings::Grayscale, false, 0x70},
    {"grey: blink on light grey, extended", 0, 7, Blink, ViewerSettings::Grayscale, true, 0xF0},
    {"grey: blink on colour, extended", 0, 9, Blink, ViewerSettings::Grayscale, true, 0x70},
    {"grey: before any colour", 15, 0, None, ViewerSettings::Grayscale, false, 0x08},
    {"grey: bright before any colour", 15, 0, Bright, ViewerSettings::Grayscale, false, 0x07},
};

TEST(ComposeAttribute, GivesTheByteOfEveryModeAndState) {
  for (const AttributeCase& c : Cases) {
    // EXPECT rather than ASSERT: a wrong row is reported with its State and the rows after it
    // still run.
    EXPECT_EQ(ComposeAttribute(c.Foreground, c.Background, c.Flags, c.ViewMode, c.ExtendedColors),
              c.Expected)
        << c.State;
  }
}

}  // namespace
