/*
 * Drives the crt calls on an emulated PC and reads the effect back from video memory, the BIOS
 * data bytes, the cursor, the key queue, the clock or standard output. The crt and bios calls name
 * no machine, so a TestPc has to exist before the first of them. Positions given to crt count from
 * 1, while the two cell readers here count from 0. The write tests run once with direct video and
 * once through the BIOS, and expect the same screen from both.
 */
#include <gtest/gtest.h>

#include <string>

#include "pc/Keys.h"
#include "pc/RunTimeError.h"
#include "platform/Bios.h"
#include "platform/Crt.h"
#include "support/TestPc.h"

namespace {

// A cell is two bytes, character then attribute, with 80 cells to a row: column 79 of row 24
// starts at (24 * 80 + 79) * 2 = 3998.
uint8_t CharAt(int column, int row) {
  return bios::MemB(0xB800, static_cast<uint16_t>((row * 80 + column) * 2));
}
uint8_t AttrAt(int column, int row) {
  return bios::MemB(0xB800, static_cast<uint16_t>((row * 80 + column) * 2 + 1));
}

TEST(CrtAttribute, ColourAndBackgroundComposeTheAttribute) {
  struct Case {
    uint8_t Start, Color, Background, Expected;
  };
  // Colour keeps the background bits, background keeps colour and bit 7;
  // a colour above 15 sets bit 7.
  for (const Case& c : {Case{0xFF, 0x01, 0x02, 0x21}, Case{0x00, 0x1F, 0x00, 0x8F},
                        Case{0x8F, 0x09, 0x0C, 0x49}, Case{0x07, 0x10, 0x07, 0xF0}}) {
    TestPc pc;
    // Start 0xFF with colour 1 gives 0x71, since 1 is not above 15 and so clears bit 7; background
    // 2 then makes it 0x21.
    crt::SetTextAttr(c.Start);
    crt::TextColor(c.Color);
    crt::TextBackground(c.Background);
    EXPECT_EQ(crt::TextAttr(), c.Expected)
        << int(c.Start) << " " << int(c.Color) << " " << int(c.Background);
  }
}

TEST(CrtMode, TextModeWithTheSmallFontGivesFiftyRows) {
  TestPc pc;
  crt::TextMode(crt::CO80 + crt::Font8x8);
  EXPECT_EQ(crt::LastMode(), crt::CO80 + crt::Font8x8);
  // This byte holds the number of rows less one, so 50 rows read as 49 and 25 rows as 24.
  EXPECT_EQ(bios::MemB(0x40, 0x84), 49);
  crt::TextMode(crt::Mono);
  EXPECT_EQ(crt::LastMode(), crt::Mono);
  EXPECT_EQ(bios::MemB(0x40, 0x84), 24);
  EXPECT_EQ(bios::MemB(0x40, 0x49), 7);
}

TEST(CrtScreen, ClearsInTheAttributeAndPlacesTheCursor) {
  TestPc pc;
  crt::SetTextAttr(0x1F);
  crt::GotoXY(30, 10);
  crt::ClrScr();
  EXPECT_EQ(crt::WhereX(), 1);
  EXPECT_EQ(crt::WhereY(), 1);
  EXPECT_EQ(AttrAt(79, 24), 0x1F);
  crt::SetTextAttr(0x4E);
  // Column 78 of row 3 is cell (77, 2) below, so cell 76 has to keep the old attribute.
  crt::GotoXY(78, 3);
  crt::ClrEol();
  EXPECT_EQ(AttrAt(76, 2), 0x1F);
  EXPECT_EQ(AttrAt(77, 2), 0x4E);
  EXPECT_EQ(AttrAt(79, 2), 0x4E);
  EXPECT_EQ(AttrAt(0, 3), 0x1F);
  EXPECT_EQ(crt::WhereX(), 78);
}

TEST(CrtScreen, GotoOffTheScreenLeavesTheCursor) {
  TestPc pc;
  crt::GotoXY(5, 6);
  // Each of the three targets is just outside 1 to 80 or 1 to 25. Such a move is dropped whole,
  // not clamped to the edge.
  crt::GotoXY(81, 1);
  crt::GotoXY(1, 26);
  crt::GotoXY(0, 3);
  EXPECT_EQ(crt::WhereX(), 5);
  EXPECT_EQ(crt::WhereY(), 6);
}

TEST(CrtWrite, WritesAtTheCursorWrapsAndScrollsAtTheBottom) {
  for (bool direct : {true, false}) {
    SCOPED_TRACE(direct ? "direct video" : "through the BIOS");
    TestPc pc;
    crt::SetDirectVideo(direct);
    crt::GotoXY(1, 2);
    crt::Write("top");
    crt::SetTextAttr(0x2A);
    // Two cells are left on the last row: 'a' and 'b' fill them, and 'c' wraps, which scrolls the
    // screen and puts the first two on row 23.
    crt::GotoXY(79, 25);
    crt::Write("abc");
    EXPECT_EQ(CharAt(1, 0), 'o');  // everything moved up one row
    EXPECT_EQ(CharAt(78, 23), 'a');
    EXPECT_EQ(CharAt(79, 23), 'b');
    EXPECT_EQ(CharAt(0, 24), 'c');
    EXPECT_EQ(AttrAt(0, 24), 0x2A);
    EXPECT_EQ(AttrAt(1, 24), 0x2A);  // the new row is blank in the attribute
    EXPECT_EQ(crt::WhereX(), 2);
    EXPECT_EQ(crt::WhereY(), 25);
  }
}

TEST(CrtWrite, ControlCodesAreCharactersLikeAnyOther) {
  for (bool direct : {true, false}) {
    SCOPED_TRACE(direct ? "direct video" : "through the BIOS");
    TestPc pc;
    crt::SetDirectVideo(direct);
    crt::GotoXY(10, 5);
    const std::string text = "a\a\b\n\r\tz";
    crt::Write(text);
    for (std::size_t k = 0; k < text.size(); ++k) {
      EXPECT_EQ(CharAt(9 + static_cast<int>(k), 4), static_cast<uint8_t>(text[k])) << k;
    }
    EXPECT_EQ(CharAt(9, 5), ' ');  // nothing went to the next row
    // Seven characters from column 10 leave the cursor at 17, the control codes taking one cell
    // each.
    EXPECT_EQ(crt::WhereX(), 17);
    EXPECT_EQ(crt::WhereY(), 5);
  }
}

TEST(CrtWrite, WriteLnShowsTheLineAndSendsItToStandardOutput) {
  TestPc pc;
  crt::GotoXY(1, 3);
  crt::WriteLn("Bye");
  EXPECT_EQ(CharAt(0, 2), 'B');
  EXPECT_EQ(CharAt(2, 2), 'e');
  EXPECT_EQ(crt::WhereX(), 1);
  EXPECT_EQ(crt::WhereY(), 4);
  EXPECT_EQ(pc.Host.StandardOutput(), "Bye\r\n");
}

TEST(CrtKeys, ExtendedKeysReadAsZeroThenTheScanCode) {
  TestPc pc;
  pc.Host.TypeKey(pc::KeyHome);
  pc.Host.TypeText("q");
  pc.Host.TypeKey(pc::AltLetter('h'));
  EXPECT_TRUE(crt::KeyPressed());
  EXPECT_EQ(crt::ReadKey(), 0);
  EXPECT_TRUE(crt::KeyPressed());  // the scan code still waits
  EXPECT_EQ(crt::ReadKey(), 0x47);
  EXPECT_EQ(crt::ReadKey(), 'q');
  EXPECT_EQ(crt::ReadKey(), 0);
  EXPECT_EQ(crt::ReadKey(), 0x23);
  EXPECT_FALSE(crt::KeyPressed());
}

TEST(CrtMisc, UpCaseDelayAndHalt) {
  TestPc pc;
  EXPECT_EQ(crt::UpCase('a'), 'A');
  EXPECT_EQ(crt::UpCase('z'), 'Z');
  EXPECT_EQ(crt::UpCase('A'), 'A');
  EXPECT_EQ(crt::UpCase('{'), '{');
  // Only a to z change: '{' is the code right after 'z', and 0x84 lies beyond ASCII.
  EXPECT_EQ(crt::UpCase(static_cast<char>(0x84)), static_cast<char>(0x84));
  crt::Delay(0);
  crt::Delay(25);
  // Delay moves the test clock: 0 ms adds nothing and 25 ms adds 25000 microseconds.
  EXPECT_EQ(pc.Clock.NowMicros(), 25000u);
  try {
    // Halt leaves by throwing, so the FAIL below is reached only if it returns.
    crt::Halt(3);
    FAIL() << "Halt returned";
  } catch (const pc::ProgramExit& exit) {
    EXPECT_EQ(exit.Code, 3);
  }
}

}  // namespace
