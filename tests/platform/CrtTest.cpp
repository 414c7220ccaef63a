/*
 * Drives the text console of a simulated machine and checks the results in video memory, in the
 * BIOS data area and on the test host. Each test builds its own TestPc, so cursor, attribute, mode
 * and queued keys start afresh. Console calls count columns and rows from 1, while the two helpers
 * read cells counted from 0. The write tests run once with direct video and once through the BIOS,
 * and both paths must leave the same screen and cursor.
 */
#include <gtest/gtest.h>

#include <string>

#include "pc/Keys.h"
#include "pc/RunTimeError.h"
#include "platform/Bios.h"
#include "platform/Crt.h"
#include "support/TestPc.h"

namespace {

// Cells are two bytes, character first, in rows of 80: column 79 of row 24 is (24 * 80 + 79) * 2 =
// 3998, with its attribute at 3999.
uint8_t CharAt(TestPc& pc, int column, int row) {
  return pc.Bios.MemB(0xB800, static_cast<uint16_t>((row * 80 + column) * 2));
}
uint8_t AttrAt(TestPc& pc, int column, int row) {
  return pc.Bios.MemB(0xB800, static_cast<uint16_t>((row * 80 + column) * 2 + 1));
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
    pc.Console.SetTextAttr(c.Start);
    pc.Console.TextColor(c.Color);
    // The last case step by step: colour 10h on 07h keeps no background and sets bit 7, giving
    // 80h; background 7 then fills bits 4 to 6, giving F0h. In the third, background 0Ch loses its
    // high bit and becomes 4.
    pc.Console.TextBackground(c.Background);
    EXPECT_EQ(pc.Console.TextAttr(), c.Expected)
        << int(c.Start) << " " << int(c.Color) << " " << int(c.Background);
  }
}

TEST(CrtMode, TextModeWithTheSmallFontGivesFiftyRows) {
  TestPc pc;
  pc.Console.TextMode(crt::CO80 + crt::Font8x8);
  EXPECT_EQ(pc.Console.LastMode(), crt::CO80 + crt::Font8x8);
  // The BIOS keeps the number of the last row here, one less than the count, so fifty rows read as
  // 49.
  EXPECT_EQ(pc.Bios.MemB(0x40, 0x84), 49);
  pc.Console.TextMode(crt::Mono);
  EXPECT_EQ(pc.Console.LastMode(), crt::Mono);
  EXPECT_EQ(pc.Bios.MemB(0x40, 0x84), 24);
  EXPECT_EQ(pc.Bios.MemB(0x40, 0x49), 7);
}

TEST(CrtScreen, ClearsInTheAttributeAndPlacesTheCursor) {
  TestPc pc;
  pc.Console.SetTextAttr(0x1F);
  pc.Console.GotoXY(30, 10);
  pc.Console.ClrScr();
  EXPECT_EQ(pc.Console.WhereX(), 1);
  EXPECT_EQ(pc.Console.WhereY(), 1);
  EXPECT_EQ(AttrAt(pc, 79, 24), 0x1F);
  pc.Console.SetTextAttr(0x4E);
  pc.Console.GotoXY(78, 3);
  pc.Console.ClrEol();
  // GotoXY(78, 3) is column 77 of row 2 counted from 0, so column 76 is the last cell the clearing
  // must spare.
  EXPECT_EQ(AttrAt(pc, 76, 2), 0x1F);
  EXPECT_EQ(AttrAt(pc, 77, 2), 0x4E);
  EXPECT_EQ(AttrAt(pc, 79, 2), 0x4E);
  EXPECT_EQ(AttrAt(pc, 0, 3), 0x1F);
  EXPECT_EQ(pc.Console.WhereX(), 78);
}

TEST(CrtScreen, GotoOffTheScreenLeavesTheCursor) {
  TestPc pc;
  pc.Console.GotoXY(5, 6);
  // One coordinate is out of range in each of these calls: column 81, row 26, column 0. A refused
  // call must not apply its valid half either.
  pc.Console.GotoXY(81, 1);
  pc.Console.GotoXY(1, 26);
  pc.Console.GotoXY(0, 3);
  EXPECT_EQ(pc.Console.WhereX(), 5);
  EXPECT_EQ(pc.Console.WhereY(), 6);
}

TEST(CrtWrite, WritesAtTheCursorWrapsAndScrollsAtTheBottom) {
  for (bool direct : {true, false}) {
    SCOPED_TRACE(direct ? "direct video" : "through the BIOS");
    TestPc pc;
    pc.Console.SetDirectVideo(direct);
    pc.Console.GotoXY(1, 2);
    pc.Console.Write("top");
    pc.Console.SetTextAttr(0x2A);
    // Two cells are left on the last row: 'a' and 'b' fill them, and 'c' wraps below the screen
    // and forces one scroll.
    pc.Console.GotoXY(79, 25);
    pc.Console.Write("abc");
    EXPECT_EQ(CharAt(pc, 1, 0), 'o');  // everything moved up one row
    EXPECT_EQ(CharAt(pc, 78, 23), 'a');
    EXPECT_EQ(CharAt(pc, 79, 23), 'b');
    EXPECT_EQ(CharAt(pc, 0, 24), 'c');
    EXPECT_EQ(AttrAt(pc, 0, 24), 0x2A);
    EXPECT_EQ(AttrAt(pc, 1, 24), 0x2A);  // the new row is blank in the attribute
    EXPECT_EQ(pc.Console.WhereX(), 2);
    EXPECT_EQ(pc.Console.WhereY(), 25);
  }
}

TEST(CrtWrite, ControlCodesAreCharactersLikeAnyOther) {
  for (bool direct : {true, false}) {
    SCOPED_TRACE(direct ? "direct video" : "through the BIOS");
    TestPc pc;
    pc.Console.SetDirectVideo(direct);
    pc.Console.GotoXY(10, 5);
    const std::string text = "a\a\b\n\r\tz";
    pc.Console.Write(text);
    for (std::size_t k = 0; k < text.size(); ++k) {
      EXPECT_EQ(CharAt(pc, 9 + static_cast<int>(k), 4), static_cast<uint8_t>(text[k])) << k;
    }
    EXPECT_EQ(CharAt(pc, 9, 5), ' ');  // nothing went to the next row
    // Seven characters from column 10 end with the cursor at 17; a backspace, return or tab that
    // was obeyed would give another column.
    EXPECT_EQ(pc.Console.WhereX(), 17);
    EXPECT_EQ(pc.Console.WhereY(), 5);
  }
}

TEST(CrtWrite, WriteLnShowsTheLineAndSendsItToStandardOutput) {
  TestPc pc;
  pc.Console.GotoXY(1, 3);
  pc.Console.WriteLn("Bye");
  EXPECT_EQ(CharAt(pc, 0, 2), 'B');
  EXPECT_EQ(CharAt(pc, 2, 2), 'e');
  EXPECT_EQ(pc.Console.WhereX(), 1);
  EXPECT_EQ(pc.Console.WhereY(), 4);
  EXPECT_EQ(pc.Host.StandardOutput(), "Bye\r\n");
}

TEST(CrtKeys, ExtendedKeysReadAsZeroThenTheScanCode) {
  TestPc pc;
  // Home has no character, so it takes two reads, 0 and then 47h; Alt+H likewise gives 0 and 23h.
  // The plain 'q' between them shows that the pairs keep their place in the queue.
  pc.Host.TypeKey(pc::KeyHome);
  pc.Host.TypeText("q");
  pc.Host.TypeKey(pc::AltLetter('h'));
  EXPECT_TRUE(pc.Console.KeyPressed());
  EXPECT_EQ(pc.Console.ReadKey(), 0);
  EXPECT_TRUE(pc.Console.KeyPressed());  // the scan code still waits
  EXPECT_EQ(pc.Console.ReadKey(), 0x47);
  EXPECT_EQ(pc.Console.ReadKey(), 'q');
  EXPECT_EQ(pc.Console.ReadKey(), 0);
  EXPECT_EQ(pc.Console.ReadKey(), 0x23);
  EXPECT_FALSE(pc.Console.KeyPressed());
}

TEST(CrtMisc, UpCaseDelayAndHalt) {
  TestPc pc;
  EXPECT_EQ(crt::Console::UpCase('a'), 'A');
  EXPECT_EQ(crt::Console::UpCase('z'), 'Z');
  EXPECT_EQ(crt::Console::UpCase('A'), 'A');
  EXPECT_EQ(crt::Console::UpCase('{'), '{');
  // Only a to z change; a byte above 7Fh comes back as it is.
  EXPECT_EQ(crt::Console::UpCase(static_cast<char>(0x84)), static_cast<char>(0x84));
  pc.Console.Delay(0);
  pc.Console.Delay(25);
  // The delay shows on the test clock: 25 milliseconds are 25000 microseconds, and Delay(0) adds
  // none.
  EXPECT_EQ(pc.Clock.NowMicros(), 25000u);
  try {
    crt::Console::Halt(3);
    // Halt leaves by throwing ProgramExit, so this line is reached only if it comes back.
    FAIL() << "Halt returned";
  } catch (const pc::ProgramExit& exit) {
    EXPECT_EQ(exit.Code, 3);
  }
}

}  // namespace
