#include <gtest/gtest.h>

#include <chrono>

#include "pc/Keys.h"
#include "pc/Retrace.h"
#include "support/TestPc.h"

namespace {

bool InRetrace(pc::Machine& m) { return (m.In(0x3DA) & 0x08) != 0; }

// The program's wait for the start of a retrace; counts the port reads.
int WaitRetrace(pc::Machine& m) {
  int reads = 0;
  // Leaves a retrace already in progress, so the second loop meets the start of the next one and
  // not the middle of this one. The read that ends a loop is counted too, so two reads are the
  // least a wait can take.
  while (++reads, InRetrace(m)) {}
  while (++reads, !InRetrace(m)) {}
  return reads;
}

TEST(Retrace, WaitsEndAtEachFrameStartOfA70HzDisplay) {
  TestPc pc;
  for (uint64_t frame = 1; frame <= 70; ++frame) {
    EXPECT_LE(WaitRetrace(pc.Machine), 4) << "spinning instead of sleeping to the edge";
    EXPECT_EQ(pc.Clock.NowMicros(), pc::retrace::FrameStart(frame));
  }
  // A 70th of a second is no whole number of microseconds, so this also shows that rounding does
  // not add up over the frames.
  EXPECT_EQ(pc.Clock.NowMicros(), 1000000u);
}

TEST(Retrace, BitIsSetForTheRetraceOnly) {
  TestPc pc;
  // Between reads the program does other work, so no read is taken for a spin.
  auto readAt = [&pc](uint64_t micros) {
    pc.Clock.SleepUntil(micros);
    pc.Machine.NoteActivity();
    return InRetrace(pc.Machine);
  };
  // The retrace covers its first microsecond but not the one at FrameStart + RetraceMicros, so
  // both edges are probed from either side.
  EXPECT_TRUE(readAt(pc::retrace::FrameStart(3)));
  EXPECT_TRUE(readAt(pc::retrace::FrameStart(3) + pc::retrace::RetraceMicros - 1));
  EXPECT_FALSE(readAt(pc::retrace::FrameStart(3) + pc::retrace::RetraceMicros));
  EXPECT_FALSE(readAt(pc::retrace::FrameStart(4) - 1));
  EXPECT_TRUE(readAt(pc::retrace::FrameStart(4)));
}

TEST(Retrace, WaitShowsWhatWasDrawn) {
  TestPc pc;
  *pc.Machine.Linear(0xB8000) = 'R';
  // Nothing here calls Present: the port reads of the wait have to bring the drawing to the host.
  WaitRetrace(pc.Machine);
  EXPECT_EQ(pc.Host.LastFrame().Char(0, 0), 'R');
}

// A manual clock that tells the time slept from the time skipped.
struct SleepCountingClock final : pc::Clock {
  uint64_t NowMicros() const override { return now; }
  void SleepUntil(uint64_t deadline) override {
    if (deadline > now) now = deadline, ++sleeps;
  }
  void SkipTo(uint64_t deadline) override { now = std::max(now, deadline); }
  uint64_t now = 0;
  int sleeps = 0;
};

TEST(Retrace, OnlyTheWaitBeforeTheFirstFrameTakesNoWallTime) {
  SleepCountingClock clock;
  host::ScriptedHost host{clock};
  pc::Machine machine{host, clock};
  *machine.Linear(0xB8000) = 'R';
  WaitRetrace(machine);
  EXPECT_EQ(clock.sleeps, 0);
  EXPECT_EQ(host.LastFrame().Char(0, 0), 'R');
  // From the first frame on, the display keeps its pace: the wait sleeps to
  // the end of this retrace, then to the start of the next.
  WaitRetrace(machine);
  EXPECT_EQ(clock.sleeps, 2);
  EXPECT_EQ(clock.now, pc::retrace::FrameStart(2));
}

TEST(RealClock, SkipsAheadWithoutSleeping) {
  pc::RealClock clock;
  const auto start = std::chrono::steady_clock::now();
  clock.SkipTo(60'000'000);
  EXPECT_GE(clock.NowMicros(), 60'000'000u);
  clock.SleepUntil(60'000'000);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

bool KeyWaiting(pc::Machine& m) {
  pc::Registers regs;
  regs.AX = 0x0100;
  m.Intr(0x16, regs);
  return (regs.Flags & pc::Registers::ZeroFlag) == 0;
}

// AX stays as Registers starts it, which must be 0: function 00h, take a key.
uint16_t TakeKey(pc::Machine& m) {
  pc::Registers regs;
  m.Intr(0x16, regs);
  return regs.AX;
}

TEST(Idle, APollLoopThatDrawsNothingBlocksUntilTheNextKey) {
  TestPc pc;
  pc.Host.TypeKey(pc::KeyDown, 200000);
  pc.Host.TypeKey(pc::KeyUp, 900000);
  pc::Registers mouse;
  int polls = 0;
  std::vector<uint16_t> keys;
  while (keys.size() < 2) {
    ++polls;
    ASSERT_LT(polls, 20) << "the loop spins instead of waiting";
    mouse.AX = 0x0003;
    pc.Machine.Intr(0x33, mouse);
    if (KeyWaiting(pc.Machine)) keys.push_back(TakeKey(pc.Machine));
  }
  EXPECT_EQ(keys, (std::vector<uint16_t>{0x5000, 0x4800}));
  EXPECT_EQ(pc.Clock.NowMicros(), 900000u);
  EXPECT_THROW(for (;;) KeyWaiting(pc.Machine), host::ScriptExhausted);
}

TEST(Idle, DrawingBetweenPollsIsNotIdleAndPresentsAt120PerSecond) {
  TestPc pc;
  uint8_t* cell = pc.Machine.Linear(0xB8000);
  for (int ms = 0; ms < 1000; ++ms) {
    // The changed cell is what marks the program as busy between two polls.
    ++*cell;
    KeyWaiting(pc.Machine);  // would throw if the machine took this for idle
    pc.Clock.Advance(1000);
  }
  // Polls come 1 ms apart, so a gap of 8.33 ms may stretch to 9 and give about 111 frames; the
  // bounds leave room for that.
  EXPECT_GE(pc.Host.Frames().size(), 100u);
  EXPECT_LE(pc.Host.Frames().size(), 125u);
}

TEST(Idle, ADrawingThenPollsPresentsItBeforeBlocking) {
  TestPc pc;
  pc.Host.TypeKey(pc::KeyEsc, 50000);
  KeyWaiting(pc.Machine);
  *pc.Machine.Linear(0xB8000) = 'D';
  while (!KeyWaiting(pc.Machine)) {}
  ASSERT_FALSE(pc.Host.Frames().empty());
  EXPECT_EQ(pc.Host.LastFrame().Char(0, 0), 'D');
  // A frame from before the key's arrival proves the drawing was not held back until the wait
  // ended.
  EXPECT_LT(pc.Host.LastFrame().AtMicros, 50000u);
}

TEST(Delay, PresentsThenSleeps) {
  TestPc pc;
  *pc.Machine.Linear(0xB8000) = 'W';
  pc.Machine.Delay(10000);
  EXPECT_EQ(pc.Host.LastFrame().Char(0, 0), 'W');
  EXPECT_EQ(pc.Host.LastFrame().AtMicros, 0u);
  EXPECT_EQ(pc.Clock.NowMicros(), 10000u);
}

TEST(Present, AResizeShowsTheSameScreenAgain) {
  TestPc pc;
  pc.Host.Resize(100, 40, 30000);
  KeyWaiting(pc.Machine);
  EXPECT_THROW(for (;;) KeyWaiting(pc.Machine), host::ScriptExhausted);
  ASSERT_EQ(pc.Host.Frames().size(), 2u);
  // No cell changed after the first frame, so the second one is due to the resize alone.
  EXPECT_EQ(pc.Host.Frames()[1].AtMicros, 30000u);
}

// Work that never polls, such as reading a gigabyte, still takes the host's
// input as it goes, so a signal can end it and keys keep their order.
TEST(Busy, WorkWithoutPollsStillHearsTheHost) {
  TestPc pc;
  pc.Machine.NoteActivity();
  pc.Host.TypeKey(pc::KeyEsc, 5000);
  // Moves the clock without taking input; the NoteActivity that follows is what looks at the host.
  pc.Clock.SleepUntil(4000);
  pc.Machine.NoteActivity();
  EXPECT_FALSE(pc.Host.ScriptDone()) << "the key is not due yet";
  pc.Clock.SleepUntil(6000);
  pc.Machine.NoteActivity();
  EXPECT_TRUE(pc.Host.ScriptDone());
  EXPECT_TRUE(KeyWaiting(pc.Machine));
}

}  // namespace
