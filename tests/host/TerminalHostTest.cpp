#include "host/TerminalHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "PixelsShown.h"
#include "host/TerminalGuard.h"

namespace {

constexpr size_t AnyRoom = SIZE_MAX;

// The test plays the terminal on the master side of a pseudo-terminal.
struct Pty {
  Pty() {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    EXPECT_EQ(openpty(&Master, &Slave, nullptr, nullptr, &size), 0);
  }
  ~Pty() {
    // Master is -1 when a test has already closed it to play a vanished terminal.
    if (Master >= 0) close(Master);
    close(Slave);
  }
  // What the host wrote, waiting up to the timeout for `until` to appear.
  std::string Read(std::string_view until = {}, int timeoutMillis = 1000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMillis);
    for (;;) {
      pollfd fd{Master, POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) break;
      char bytes[4096];
      const ssize_t n = read(Master, bytes, sizeof bytes);
      if (n <= 0) break;
      Written.append(bytes, static_cast<size_t>(n));
      if (!until.empty() && Written.find(until) != std::string::npos) break;
    }
    return std::exchange(Written, {});
  }
  void Type(std::string_view bytes) {
    ASSERT_EQ(write(Master, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }

  int Master = -1, Slave = -1;
  std::string Written;
};

// Starts the host on the pty, answering its start-up queries as a terminal
// with (or without) the kitty keyboard protocol would.
void Start(Pty& pty, host::TerminalHost& terminal, std::string_view answer) {
  // Enter runs on its own thread so that this one can read the queries and answer them while it is
  // still under way.
  std::thread entering([&] { terminal.Enter(); });
  // The device attributes query is the last thing awaited, so the text up to it holds the mode
  // switches checked below.
  const std::string asked = pty.Read("\x1b[c");
  EXPECT_NE(asked.find("\x1b[?1049h"), std::string::npos);
  EXPECT_NE(asked.find("\x1b[?1003h\x1b[?1006h"), std::string::npos);
  EXPECT_NE(asked.find("\x1b[?u\x1b[c"), std::string::npos);
  pty.Type(answer);
  entering.join();
}

double ThreadCpuMillis() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

TEST(TerminalHost, TurnsOnRealReleasesWhenTheTerminalOffersThem) {
  Pty pty;
  pc::RealClock clock;
  host::TerminalHost terminal(pty.Slave, pty.Slave, clock, host::ColourDepth::TrueColour);
  Start(pty, terminal, "\x1b[?0u\x1b[?62;22c");
  EXPECT_TRUE(terminal.ReportsReleases());
  EXPECT_NE(pty.Read("\x1b[>15u").find("\x1b[>15u"), std::string::npos);

  std::vector<pc::InputEvent> events;
  pty.Type("\x1b[97u\x1b[97;1:3u");
  terminal.WaitInput(clock.NowMicros() + 1'000'000, events, AnyRoom);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  terminal.PollInput(events, AnyRoom);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].Type, pc::InputEvent::Kind::KeyPress);
  EXPECT_EQ(events[0].BiosKey, 0x1E61);
  EXPECT_EQ(events[1].Type, pc::InputEvent::Kind::KeyRelease);

  terminal.Leave();
  const std::string left = pty.Read("\x1b[?1049l");
  EXPECT_EQ(left.rfind("\x1b[<u", 0), 0u) << "the keyboard mode goes first";
  EXPECT_NE(left.find("\x1b[?1003l"), std::string::npos);
  EXPECT_NE(left.find("\x1b[?25h"), std::string::npos);
  EXPECT_TRUE(host::TerminalRestored());
}

TEST(TerminalHost, WaitsWithoutSpinningAndDrawsOnlyChanges) {
  Pty pty;
  pc::RealClock clock;
  host::TerminalHost terminal(pty.Slave, pty.Slave, clock, host::ColourDepth::Xterm256);
  Start(pty, terminal, "\x1b[?62;22c");
  EXPECT_FALSE(terminal.ReportsReleases());

  std::vector<uint8_t> cells(25 * 160, 0);
  for (size_t i = 0; i < cells.size(); i += 2) cells[i] = 'x', cells[i + 1] = 0x07;
  pc::Display display;
  display.Cells = cells.data();
  terminal.Present(display);
  EXPECT_GT(pty.Read("\x1b[?2026l").size(), 2000u);
  terminal.Present(display);
  EXPECT_EQ(pty.Read({}, 50), "");

  // Nothing to read: WaitInput sleeps to the deadline.
  std::vector<pc::InputEvent> events;
  const double cpuBefore = ThreadCpuMillis();
  const uint64_t deadline = clock.NowMicros() + 200'000;
  terminal.WaitInput(deadline, events, AnyRoom);
  EXPECT_GE(clock.NowMicros(), deadline);
  EXPECT_LT(clock.NowMicros(), deadline + 50'000);
  EXPECT_TRUE(events.empty());
  EXPECT_LT(ThreadCpuMillis() - cpuBefore, 20.0);

  // A lone ESC is Esc once the escape timeout has passed.
  pty.Type("\x1b");
  const uint64_t typed = clock.NowMicros();
  terminal.WaitInput(UINT64_MAX, events, AnyRoom);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].BiosKey, 0x011B);
  EXPECT_GE(clock.NowMicros() - typed, host::InputParser::EscapeTimeoutMicros - 5'000);

  // The terminal goes away: the run ends as for a hang-up.
  close(pty.Master);
  pty.Master = -1;
  events.clear();
  EXPECT_THROW(terminal.WaitInput(UINT64_MAX, events, AnyRoom), host::SignalReceived);
}

// Auto takes the protocol the terminal answers it has, kitty's first, and
// text where it has none; no answer reaches the PC. The pixels it sends are
// the screen's, and leaving takes the images away.
TEST(TerminalHost, AutoGraphicsTakesWhatTheTerminalAnswers) {
  using host::GraphicsProtocol;
  const struct {
    std::string_view Answer;
    GraphicsProtocol Protocol;
    std::string_view Leave;
  } cases[] = {
      {"\x1b[6;16;8t\x1b[4;400;640t\x1b[?62;4;22c", GraphicsProtocol::Sixel, "\x1b[?8452l"},
      {"\x1b_Gi=31;OK\x1b\\\x1b[4;400;640t\x1b[?62;4c", GraphicsProtocol::Kitty, "a=d,d=A"},
      {"\x1b[6;16;8t\x1b[?62;22c", GraphicsProtocol::None, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Answer);
    Pty pty;
    pc::RealClock clock;
    host::TerminalHost terminal(pty.Slave, pty.Slave, clock, host::ColourDepth::TrueColour,
                                host::GraphicsRequest::Auto);
    Start(pty, terminal, c.Answer);
    EXPECT_EQ(terminal.Graphics(), c.Protocol);
    std::vector<pc::InputEvent> events;
    pty.Type("a");
    terminal.WaitInput(clock.NowMicros() + 1'000'000, events, AnyRoom);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].BiosKey, 0x1E61);

    std::vector<uint8_t> cells = EveryGlyphCells();
    pc::Display display;
    display.Cells = cells.data();
    std::thread presenting([&] { terminal.Present(display); });
    const std::string shown = pty.Read("\x1b[?2026l", 5000);
    presenting.join();
    if (c.Protocol != GraphicsProtocol::None) {
      ImageTerminal images(80, 25, 8, 16);
      images.Write(shown.substr(shown.find("\x1b[?2026h")));
      EXPECT_EQ(PixelDifference(images, host::ComposePicture(display, {80, 25}, false),
                                host::FitPicture(host::RoomForImages({80, 25}, c.Protocol), {8, 16},
                                                 {8, 16}, 25),
                                c.Protocol == GraphicsProtocol::Sixel ? 2 : 0),
                "");
    }
    terminal.Leave();
    const std::string left = pty.Read("\x1b[?1049l");
    EXPECT_NE(left.find(c.Leave), std::string::npos);
  }
}

// A paste far larger than the PC takes at once: the host hands it on as the
// PC makes room, every key in order, while the terminal's own buffer fills
// and drains; Ctrl-C behind it ends the run though the PC takes nothing.
TEST(TerminalHost, HandsOnAPasteAsThePcMakesRoomAndStillHearsCtrlC) {
  constexpr int Downs = 10'000;
  std::string paste;
  for (int i = 0; i < Downs; ++i) paste += "\x1b[B";
  paste += '\r';
  for (const bool ctrlC : {false, true}) {
    SCOPED_TRACE(ctrlC ? "Ctrl-C behind it, no room" : "room for 100 at a time");
    Pty pty;
    pc::RealClock clock;
    host::TerminalHost terminal(pty.Slave, pty.Slave, clock, host::ColourDepth::Xterm256);
    Start(pty, terminal, "\x1b[?62;22c");
    // More than the pty holds: the writer waits for the host to read.
    std::thread typist([&] { pty.Type(paste + (ctrlC ? "\x03" : "")); });
    std::vector<pc::InputEvent> events;
    const uint64_t deadline = clock.NowMicros() + 5'000'000;
    if (ctrlC) {
      EXPECT_THROW(while (clock.NowMicros() < deadline) terminal.WaitInput(deadline, events, 0),
                   host::BreakPressed);
      EXPECT_TRUE(events.empty());
    } else {
      while (events.size() < Downs + 1 && clock.NowMicros() < deadline)
        terminal.WaitInput(deadline, events, 100);
      ASSERT_EQ(events.size(), Downs + 1u);
      for (int i = 0; i < Downs; ++i) ASSERT_EQ(events[i].BiosKey, 0x5000) << "key " << i;
      EXPECT_EQ(events.back().BiosKey, 0x1C0D);
      // Read in many parts, yet one paste: not a key held down.
      EXPECT_EQ(events.front().Burst, events.back().Burst);
    }
    typist.join();
  }
}

// Past its own bound the host stops reading, and the terminal holds the
// rest; taken up again after a pause, it is still the same paste.
TEST(TerminalHost, StopsReadingAtItsBoundAndLosesNothing) {
  const size_t downs = host::PendingInput::Bound + 50'000;  // beyond what the pty buffers
  std::string paste;
  for (size_t i = 0; i < downs; ++i) paste += "\x1b[B";
  Pty pty;
  pc::RealClock clock;
  host::TerminalHost terminal(pty.Slave, pty.Slave, clock, host::ColourDepth::Xterm256);
  Start(pty, terminal, "\x1b[?62;22c");
  std::atomic<bool> typed = false;
  std::thread typist([&] {
    pty.Type(paste);
    typed = true;
  });
  std::vector<pc::InputEvent> events;
  terminal.WaitInput(clock.NowMicros() + 300'000, events, 0);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(typed) << "the host read past its bound";
  const uint64_t deadline = clock.NowMicros() + 5'000'000;
  while (events.size() < downs && clock.NowMicros() < deadline)
    terminal.WaitInput(deadline, events, AnyRoom);
  typist.join();
  ASSERT_EQ(events.size(), downs);
  for (const pc::InputEvent& event : events) {
    ASSERT_EQ(event.BiosKey, 0x5000);
    ASSERT_EQ(event.Burst, events.front().Burst);
  }
}

// A window too small for the screen is asked to grow (for the 28- and
// 50-row views as for the list); the host waits for it, draws the whole
// screen, and puts the old size back at the end. One that does not grow
// shows the notice after a moment.
TEST(TerminalHost, AsksASmallWindowToGrowAndPutsItBack) {
  struct Case {
    uint16_t WindowRows;
    uint8_t ScreenRows;
    bool Grows;
  };
  for (const Case& c : {Case{24, 25, true}, Case{24, 25, false}, Case{25, 28, true},
                        Case{25, 50, true}, Case{25, 50, false}}) {
    SCOPED_TRACE(std::to_string(c.WindowRows) + " rows for " + std::to_string(c.ScreenRows) +
                 (c.Grows ? ", grows" : ", stays"));
    Pty pty;
    winsize small{};
    small.ws_col = 80;
    small.ws_row = c.WindowRows;
    // Replaces the 80 by 25 size set by the Pty constructor before the host is entered.
    ASSERT_EQ(ioctl(pty.Master, TIOCSWINSZ, &small), 0);
    pc::RealClock clock;
    host::TerminalHost terminal(pty.Slave, pty.Slave, clock, host::ColourDepth::Xterm256);
    Start(pty, terminal, "\x1b[?62;22c");

    const std::string request = "\x1b[8;" + std::to_string(c.ScreenRows) + ";80t";
    // Plays the window while Present waits on the test's own thread. It is joined before the next
    // pty.Read, since both use pty.Written.
    std::thread window([&] {
      const std::string asked = pty.Read(request);
      EXPECT_NE(asked.find(request), std::string::npos);
      if (!c.Grows) return;
      winsize grown = small;
      grown.ws_row = c.ScreenRows;
      ioctl(pty.Master, TIOCSWINSZ, &grown);
      // The kernel signals a resize to the foreground process group of the pty, and this process
      // never made the pty its controlling terminal, so the signal is sent by hand.
      kill(getpid(), SIGWINCH);
    });
    std::vector<uint8_t> cells(c.ScreenRows * 160, 0);
    for (size_t i = 0; i < cells.size(); i += 2) cells[i] = 'x', cells[i + 1] = 0x07;
    pc::Display display;
    display.Rows = c.ScreenRows;
    display.Cells = cells.data();
    const uint64_t before = clock.NowMicros();
    terminal.Present(display);
    window.join();
    const uint64_t waited = clock.NowMicros() - before;
    const std::string drawn = pty.Read("\x1b[?2026l");
    EXPECT_EQ(drawn.find("needs a terminal") == std::string::npos, c.Grows);
    // A window that grew must end the wait early, under 150 ms; one that stays must be given at
    // least 200 ms before Present returns.
    if (c.Grows) EXPECT_LT(waited, 150'000u);
    else EXPECT_GE(waited, 200'000u);

    terminal.Leave();
    // The old size is asked for even when the window never grew, directly after the alternate
    // screen is left.
    const std::string restore = "\x1b[8;" + std::to_string(c.WindowRows) + ";80t";
    const std::string left = pty.Read(restore);
    EXPECT_NE(left.find("\x1b[?1049l" + restore), std::string::npos);
  }
}

TEST(ColourDepth, ComesFromColorTermThenTerminfo) {
  using D = host::ColourDepth;
  struct Case {
    int Colours;
    bool Direct;
    const char* ColorTerm;
    D Expected;
  };
  // COLORTERM wins over a count of 8 only when it says "truecolor" or "24bit"; "256" and "" leave
  // the decision to terminfo. A count of -1 falls to eight colours.
  for (const Case& c :
       {Case{8, false, "truecolor", D::TrueColour}, Case{8, false, "24bit", D::TrueColour},
        Case{256, true, nullptr, D::TrueColour}, Case{256, false, "256", D::Xterm256},
        Case{16, false, "", D::Sixteen}, Case{8, false, nullptr, D::Eight},
        Case{-1, false, nullptr, D::Eight}}) {
    EXPECT_EQ(host::ColourDepthOf(c.Colours, c.Direct, c.ColorTerm), c.Expected)
        << c.Colours << " colours, direct " << c.Direct;
  }
  // The entries themselves, as the system's terminfo has them.
  EXPECT_EQ(host::DetectColourDepth("linux", nullptr), D::Eight);
  EXPECT_EQ(host::DetectColourDepth("xterm-256color", nullptr), D::Xterm256);
  EXPECT_EQ(host::DetectColourDepth("xterm-256color", "truecolor"), D::TrueColour);
  // A terminal without an entry gets 256 colours, not the eight that a count of -1 gives above.
  EXPECT_EQ(host::DetectColourDepth("no-such-terminal", nullptr), D::Xterm256);
}

}  // namespace
