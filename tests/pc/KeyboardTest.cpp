#include <gtest/gtest.h>

#include "pc/Keys.h"
#include "support/TestPc.h"

namespace {

uint16_t BdaWord(pc::Machine& m, uint16_t offset) {
  const uint8_t* p = m.Linear(0x400 + offset);
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

void SetBdaWord(pc::Machine& m, uint16_t offset, uint16_t value) {
  uint8_t* p = m.Linear(0x400 + offset);
  p[0] = static_cast<uint8_t>(value);
  p[1] = static_cast<uint8_t>(value >> 8);
}

uint16_t ReadKey(pc::Machine& m) {
  pc::Registers regs;
  regs.AX = 0x0000;
  m.Intr(0x16, regs);
  return regs.AX;
}

// INT 16h 01h: the key waiting, if any.
std::optional<uint16_t> KeyWaiting(pc::Machine& m) {
  pc::Registers regs;
  regs.AX = 0x0100;
  m.Intr(0x16, regs);
  if (regs.Flags & pc::Registers::ZeroFlag) return std::nullopt;
  return regs.AX;
}

TEST(TypeAhead, KeyWaitingLooksWithoutTakingAndReadTakes) {
  TestPc pc;
  pc.Host.TypeText("a");
  EXPECT_EQ(KeyWaiting(pc.Machine), 0x1E61);
  EXPECT_EQ(KeyWaiting(pc.Machine), 0x1E61);
  EXPECT_EQ(ReadKey(pc.Machine), 0x1E61);
  EXPECT_EQ(KeyWaiting(pc.Machine), std::nullopt);
}

TEST(TypeAhead, ReadWaitsForTheNextKey) {
  TestPc pc;
  pc.Host.TypeKey(pc::KeyF1, 250000);
  EXPECT_EQ(ReadKey(pc.Machine), 0x3B00);
  EXPECT_EQ(pc.Clock.NowMicros(), 250000u);
  EXPECT_THROW(ReadKey(pc.Machine), host::ScriptExhausted);
}

TEST(TypeAhead, HoldsFifteenKeysAndDropsTheRest) {
  TestPc pc;
  const std::string typed = "abcdefghijklmnop";  // 16 keys into 15 places
  pc.Host.TypeText(typed);
  for (size_t i = 0; i < 15; ++i) EXPECT_EQ(ReadKey(pc.Machine) & 0xFF, typed[i]);
  EXPECT_EQ(BdaWord(pc.Machine, 0x1A), BdaWord(pc.Machine, 0x1C));
  EXPECT_THROW(ReadKey(pc.Machine), host::ScriptExhausted);
}

TEST(TypeAhead, HeadAndTailWrapAtTheEndOfTheRing) {
  TestPc pc;
  SetBdaWord(pc.Machine, 0x1A, 0x3C);  // a flush leaves head = tail anywhere in the ring
  SetBdaWord(pc.Machine, 0x1C, 0x3C);
  pc.Host.TypeText("xy");
  EXPECT_EQ(ReadKey(pc.Machine), 0x2D78);
  EXPECT_EQ(BdaWord(pc.Machine, 0x1C), 0x20);  // y went into 1Eh, the ring's first word
  EXPECT_EQ(BdaWord(pc.Machine, 0x1E), 0x1579);
  EXPECT_EQ(ReadKey(pc.Machine), 0x1579);
  EXPECT_EQ(BdaWord(pc.Machine, 0x1A), 0x20);
}

TEST(TypeAhead, NonsenseHeadOrTailEmptiesTheRing) {
  TestPc pc;
  SetBdaWord(pc.Machine, 0x1A, 0x1234);
  pc.Host.TypeText("q");
  EXPECT_EQ(ReadKey(pc.Machine), 0x1071);
}

TEST(KeyboardFlags, EachKeyEventSetsTheFlagByte) {
  TestPc pc;
  pc.Host.PressKey(pc::scan::LeftShift, 0, pc::shift::LeftShift);
  pc.Host.PressKey(*pc::KeyForCharacter('A'));
  EXPECT_EQ(ReadKey(pc.Machine), 0x1E41);  // the shift key itself gives no BIOS key
  EXPECT_EQ(*pc.Machine.Linear(0x417), pc::shift::LeftShift);
}

// Port 60h as the view polls it: the last byte, without waiting.
uint8_t Port60(pc::Machine& m) { return m.In(0x60); }

TEST(Port60, WithRealReleasesTheMakeCodeStaysUntilTheRelease) {
  TestPc pc;
  pc.Host.PressKey(pc::scan::Down, 0, 0, 0);
  pc.Host.ReleaseKey(pc::scan::Down, 40000);
  EXPECT_EQ(Port60(pc.Machine), 0x50);
  pc.Machine.NoteActivity();  // the program acts on the key
  EXPECT_EQ(Port60(pc.Machine), 0x50);
  EXPECT_EQ(Port60(pc.Machine), 0x50);
  EXPECT_EQ(Port60(pc.Machine), 0xD0);  // idle: blocked until the release came
  EXPECT_EQ(pc.Clock.NowMicros(), 40000u);
}

TEST(Port60, WithoutReleasesEachPressIsSeenOnceThenItsBreak) {
  TestPc pc;
  pc.Host.SetReportsReleases(false);
  pc.Host.TypeText("ab");
  pc.Host.TypeKey(pc::KeyEsc, 5000);
  const uint8_t expected[] = {0x1E, 0x9E, 0x30, 0xB0, 0x01, 0x81};
  for (uint8_t byte : expected) EXPECT_EQ(Port60(pc.Machine), byte);
  EXPECT_EQ(pc.Clock.NowMicros(), 5000u);
}

TEST(Port60, RepeatsOfAKeyNotYetReadAreLost) {
  for (bool releases : {false, true}) {
    TestPc pc;
    pc.Host.SetReportsReleases(releases);
    for (int repeat = 0; repeat < 10; ++repeat)
      pc.Host.PressKey(pc::scan::Down);  // held while painting
    pc.Host.ReleaseKey(pc::scan::Down);
    pc.Host.TypeKey(pc::KeyEsc, 5000);
    EXPECT_EQ(Port60(pc.Machine), 0x50);
    EXPECT_EQ(Port60(pc.Machine), 0xD0);  // one step, however many repeats came
    EXPECT_EQ(Port60(pc.Machine), 0x01);
  }
}

TEST(Port60, AKeyTakenThroughTheBiosLeavesOnlyTheLatestByte) {
  TestPc pc;
  pc.Host.SetReportsReleases(false);
  pc.Host.TypeKey(pc::KeyEnter);
  EXPECT_EQ(ReadKey(pc.Machine), 0x1C0D);
  EXPECT_EQ(Port60(pc.Machine), 0x9C);  // not the make code of a key already handled
}

TEST(Port60, AcknowledgeAndEndOfInterruptAreAccepted) {
  TestPc pc;
  const uint8_t kept = pc.Machine.In(0x61);
  pc.Machine.Out(0x61, kept | 0x80);
  EXPECT_EQ(pc.Machine.In(0x61), kept | 0x80);
  pc.Machine.Out(0x61, kept);
  pc.Machine.Out(0x20, 0x20);
  EXPECT_EQ(pc.Machine.In(0x61), kept);
}

}  // namespace
