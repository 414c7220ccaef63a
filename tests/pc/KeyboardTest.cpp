#include <gtest/gtest.h>

#include <vector>

#include "pc/KeyboardController.h"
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

TEST(TypeAhead, KeysBeyondTheBufferWaitAndArriveInOrder) {
  TestPc pc;
  std::string typed;
  for (int i = 0; i < 40; ++i) typed += static_cast<char>('a' + i % 26);
  pc.Host.TypeText(typed);  // a paste: one burst, more than the ring holds
  for (char c : typed) EXPECT_EQ(ReadKey(pc.Machine) & 0xFF, c);
  EXPECT_THROW(ReadKey(pc.Machine), host::ScriptExhausted);
}

// Far more than the keyboard holds, all of the same key: what the host
// holds back comes on in parts, still one paste, so none of it counts as
// the repeat of a key not yet taken.
TEST(TypeAhead, AFloodBeyondTheBoundArrivesWholeAndInOrder) {
  constexpr size_t Flood = 10'000;
  for (bool releases : {false, true}) {
    TestPc pc;
    pc.Host.SetReportsReleases(releases);
    for (size_t i = 0; i < Flood; ++i) pc.Host.TypeKey(pc::KeyDown);
    pc.Host.TypeKey(pc::KeyEnter);
    size_t downs = 0;
    while (ReadKey(pc.Machine) == 0x5000) ++downs;
    EXPECT_EQ(downs, Flood) << "releases " << releases;
    EXPECT_THROW(ReadKey(pc.Machine), host::ScriptExhausted) << "releases " << releases;
  }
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

// What a view does with the buffer on every poll.
void FlushTypeAhead(pc::Machine& m) { SetBdaWord(m, 0x1C, BdaWord(m, 0x1A)); }

TEST(Port60, RepeatsOfAKeyNotYetReadAreLost) {
  for (bool releases : {false, true}) {
    TestPc pc;
    pc.Host.SetReportsReleases(releases);
    // Held while a slow paint waits between cells: the repeats come apart.
    for (uint64_t at = 0; at < 330000; at += 33000) pc.Host.PressKey(pc::scan::Down, 0, 0, at);
    pc.Host.ReleaseKey(pc::scan::Down, 330000);
    pc.Host.TypeKey(pc::KeyEsc, 400000);
    std::vector<int> seen{Port60(pc.Machine)};
    for (int cell = 0; cell < 100; ++cell) pc.Machine.Delay(4000);
    while (seen.back() != 0x01) seen.push_back(Port60(pc.Machine));
    // The one repeat that came while the key was still down after the
    // program had read it is a step; the others are gone.
    const std::vector<int> expected = releases ? std::vector<int>{0x50, 0x50, 0xD0, 0x01}
                                               : std::vector<int>{0x50, 0xD0, 0x50, 0xD0, 0x01};
    EXPECT_EQ(seen, expected) << "releases " << releases;
  }
}

TEST(Port60, KeysSentTogetherAreEachSeen) {
  for (bool releases : {false, true}) {
    TestPc pc;
    pc.Host.SetReportsReleases(releases);
    for (int i = 0; i < 10; ++i) pc.Host.TypeKey(pc::KeyDown);  // one burst
    int downs = 0;
    for (int poll = 0; poll < 40; ++poll) {
      if (Port60(pc.Machine) == 0x50) ++downs;
      FlushTypeAhead(pc.Machine);
      pc.Machine.NoteActivity();  // a step of the view
    }
    EXPECT_EQ(downs, 10) << "releases " << releases;
  }
}

TEST(Port60, AFloodBeyondTheBoundIsEachSeen) {
  constexpr int Flood = 10'000;
  for (bool releases : {false, true}) {
    TestPc pc;
    pc.Host.SetReportsReleases(releases);
    for (int i = 0; i < Flood; ++i) pc.Host.TypeKey(pc::KeyDown);
    pc.Host.TypeKey(pc::KeyEsc);
    int downs = 0;
    for (uint8_t byte = 0; byte != 0x01; byte = Port60(pc.Machine)) {
      if (byte == 0x50) ++downs;
      FlushTypeAhead(pc.Machine);
      pc.Machine.Delay(1000);  // a step of the view, in which the host is heard
    }
    EXPECT_EQ(downs, Flood) << "releases " << releases;
  }
}

TEST(Port60, KeysTypedAheadOfAViewWaitForIt) {
  TestPc pc;
  pc.Host.SetReportsReleases(false);
  pc.Host.TypeKey(pc::KeyEnter);
  pc.Host.TypeKey(pc::KeyDown);
  EXPECT_EQ(ReadKey(pc.Machine), 0x1C0D);  // the main screen opens the view
  EXPECT_EQ(Port60(pc.Machine), 0x50);
}

TEST(Port60, KeysSentWithTheKeyThatEndsAViewNeverReachTheMainScreen) {
  for (bool releases : {false, true}) {
    TestPc pc;
    pc.Host.SetReportsReleases(releases);
    pc.Host.TypeKey(pc::KeyEsc);
    for (int i = 0; i < 3; ++i) pc.Host.TypeKey(pc::KeyDown);  // one burst with the Esc
    EXPECT_EQ(Port60(pc.Machine), 0x01) << "releases " << releases;
    FlushTypeAhead(pc.Machine);
    EXPECT_FALSE(KeyWaiting(pc.Machine).has_value()) << "releases " << releases;
    pc.Host.TypeKey(pc::KeyDown);  // typed once the main screen is back
    EXPECT_EQ(ReadKey(pc.Machine), 0x5000) << "releases " << releases;
  }
}

TEST(Port60, AFullBufferMakesKeysWait) {
  TestPc pc;
  pc.Host.SetReportsReleases(false);
  pc.Host.TypeText("abcdefghijklmnopqrst");         // 20 keys; the ring holds 15
  for (int i = 0; i < 29; ++i) Port60(pc.Machine);  // a port reader that never flushes
  EXPECT_EQ(Port60(pc.Machine), 0x98);              // the break of the 15th, 'o'
  FlushTypeAhead(pc.Machine);
  EXPECT_EQ(Port60(pc.Machine), 0x19);  // 'p' comes once there is room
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
