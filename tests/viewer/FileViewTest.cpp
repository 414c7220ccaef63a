#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ViewTestSupport.h"
#include "ViewerParts.h"
#include "platform/Crt.h"
#include "viewer/ViewCommands.h"

namespace {

using enum ViewCommand;

constexpr uint8_t ScanEsc = 0x01, ScanDown = 0x50, ScanEnd = 0x4F;
constexpr uint64_t Ms = 1000;

// A whole view from the main screen and back, on the scripted PC.
struct FileViewTest : ::testing::Test {
  TestPc pc;
  ViewerParts app{pc};
  ScratchFolder folder;

  void SetUp() override { app.PrepareScreen(); }
  std::vector<uint8_t> MainScreen() const { return {Screen(), Screen() + 4000}; }
  // Esc pressed and let go at the given times.
  void ScriptEsc(uint64_t pressAt, uint64_t releaseAt) {
    pc.Host.PressKey(ScanEsc, 0x1B, 0, pressAt);
    pc.Host.ReleaseKey(ScanEsc, releaseAt);
  }
  // What the view reads while the key is held down; the key is let go after.
  ViewCommand ReadWithKeyDown(uint8_t scanCode) {
    pc.Host.PressKey(scanCode, 0, 0, pc.Clock.NowMicros() + Ms);
    crt::Delay(2);
    const ViewCommand command = app.View.ReadViewKey();
    pc.Host.ReleaseKey(scanCode, pc.Clock.NowMicros() + Ms);
    crt::Delay(2);
    EXPECT_EQ(app.View.ReadViewKey(), ViewNone) << "the break code";
    return command;
  }
  void ViewText(std::string_view bytes) {
    app.View.IsAnsi = false;
    app.View.ViewFile(folder.DosFile("TEXT.TXT", bytes));
  }
};

// A whole view on a terminal that does or does not report key releases. The
// program reads that from the host when it starts, so the host is told first.
struct ViewOnTerminal {
  explicit ViewOnTerminal(bool releases)
      : Releases((pc.Host.SetReportsReleases(releases), releases)) {
    app.PrepareScreen();
  }
  TestPc pc;
  const bool Releases;
  ViewerParts app{pc};
  ScratchFolder folder;
};

TEST_F(FileViewTest, LeavingPutsBackTheMainScreenAndReleasesEverything) {
  for (const bool ansi : {false, true}) {
    const std::vector<uint8_t> mainScreen = MainScreen();
    const uint32_t freeBefore = dos::MaxAvail();
    app.Settings.ScreenSize = 3;
    app.View.IsAnsi = ansi;
    const uint64_t now = pc.Clock.NowMicros();
    pc.Host.TypeKey(0x1E, 'a',
                    now + 100 * Ms);  // typed in the view: must not reach the main screen
    ScriptEsc(now + 200 * Ms, now + 300 * Ms);
    app.View.ViewFile(ansi ? folder.DosFile("ART.ANS", "\x1b[1;33mHello\r\n")
                           : folder.DosFile("TEXT.TXT", "Hello\r\n"));
    EXPECT_EQ(MainScreen(), mainScreen) << (ansi ? "ANSI" : "text");
    EXPECT_FALSE(CellFileExists());
    EXPECT_EQ(app.View.CellBuffer, nullptr);
    EXPECT_EQ(app.View.ReadBuffer, nullptr);
    EXPECT_FALSE(app.Screen.HasSavedScreen());
    EXPECT_EQ(dos::MaxAvail(), freeBefore) << "every block of the view is back";
    EXPECT_EQ(bios::MemW(0x40, 0x17), 0) << "keyboard flags";
    EXPECT_EQ(bios::MemW(0x40, 0x1A), bios::MemW(0x40, 0x1C)) << "type-ahead buffer";
    pc.Machine.Present();
    const host::Frame& frame = pc.Host.LastFrame();
    EXPECT_EQ(frame.Rows, 25);
    EXPECT_FALSE(frame.BlinkEnabled);
    EXPECT_FALSE(frame.CursorVisible);
    EXPECT_TRUE(frame.PointerVisible);
    EXPECT_EQ(frame.PointerRow, 12);
    EXPECT_EQ(frame.PointerColumn, 40);
  }
}

TEST_F(FileViewTest, ScreenSizeAndBackgroundFollowTheSettings) {
  struct Case {
    int16_t screenSize;
    bool ansi;
    int16_t viewMode;
    bool extendedColors;
    uint8_t rows;
    bool blinks;
  };
  const Case cases[] = {
      {1, true, 0, false, 25, true},   {2, true, 0, true, 28, false},
      {3, true, 2, false, 50, true},   {1, true, 3, false, 25, false},
      {2, true, 4, false, 28, false},  {3, false, 0, false, 50, false},
      {2, false, 0, false, 28, false},
  };
  for (const Case& c : cases) {
    app.Settings.ScreenSize = c.screenSize;
    app.View.IsAnsi = c.ansi;
    app.Settings.ViewMode = c.viewMode;
    app.Settings.ExtendedColors = c.extendedColors;
    uint8_t rowsSeen = 0;
    bool blinkSeen = false;
    const uint64_t now = pc.Clock.NowMicros();
    ScriptEsc(now + 100 * Ms, now + 200 * Ms);
    const size_t framesBefore = pc.Host.Frames().size();
    app.View.ViewFile(c.ansi ? folder.DosFile("ART.ANS", "\x1b[5mX\r\n")
                             : folder.DosFile("TEXT.TXT", "X\r\n"));
    for (size_t f = framesBefore; f < pc.Host.Frames().size(); ++f)
      if (pc.Host.Frames()[f].AtMicros < now + 100 * Ms) {
        rowsSeen = pc.Host.Frames()[f].Rows;
        blinkSeen = pc.Host.Frames()[f].BlinkEnabled;
      }
    EXPECT_EQ(app.View.ScreenRows, c.rows) << "size " << c.screenSize;
    EXPECT_EQ(rowsSeen, c.rows) << "size " << c.screenSize;
    EXPECT_EQ(blinkSeen, c.blinks) << "size " << c.screenSize << ", mode " << c.viewMode;
  }
}

// A piece that asks for bright backgrounds gets them for its view alone:
// the menu's setting stays as it was, and the next piece blinks again.
TEST_F(FileViewTest, APieceInBrightBackgroundsShowsThemWithoutChangingTheSetting) {
  FileView fullView{app.Screen, app.Settings, app.Full};
  fullView.IsAnsi = true;
  for (const auto& [picture, blinks] :
       {std::pair{"\x1b[?33h\x1b[5mX\r\n", false}, std::pair{"\x1b[5mX\r\n", true}}) {
    const uint64_t now = pc.Clock.NowMicros();
    ScriptEsc(now + 100 * Ms, now + 200 * Ms);
    const size_t framesBefore = pc.Host.Frames().size();
    fullView.ViewFile(folder.DosFile("ART.ANS", picture));
    bool blinkSeen = true;
    for (size_t f = framesBefore; f < pc.Host.Frames().size(); ++f)
      if (pc.Host.Frames()[f].AtMicros < now + 100 * Ms)
        blinkSeen = pc.Host.Frames()[f].BlinkEnabled;
    EXPECT_EQ(blinkSeen, blinks) << picture;
    EXPECT_FALSE(app.Settings.ExtendedColors);
  }
}

TEST_F(FileViewTest, TheEightByFourteenFontClearsAllTwentyEightRows) {
  // Video memory below the main screen still holds an earlier 50-row view.
  std::fill(bios::RealPtr(0xB800, 4000), bios::RealPtr(0xB800, 8000), 'Z');
  app.View.IsAnsi = false;
  app.Settings.ScreenSize = 2;
  app.Screen.SaveScreen();
  app.View.OpenView(folder.DosFile("TEXT.TXT", "X\r\n"));
  for (int r = 1; r < 28; ++r) EXPECT_EQ(ScreenRowText(r), "") << "row " << r;
  ScriptEsc(0, 100 * Ms);
  app.View.RunViewKeys();
  app.View.CloseView();
}

TEST_F(FileViewTest, AClickEndsTheViewWhenTheButtonIsReleased) {
  pc.Host.SetButtons(1, 100 * Ms);
  pc.Host.SetButtons(0, 900 * Ms);
  ViewText(TextLines(1, 10));
  EXPECT_GE(pc.Clock.NowMicros(), 900 * Ms);
  EXPECT_TRUE(pc.Host.ScriptDone());
}

TEST_F(FileViewTest, TheViewEndsOnlyAfterEscIsReleased) {
  ScriptEsc(100 * Ms, 700 * Ms);
  ViewText(TextLines(1, 10));
  EXPECT_GE(pc.Clock.NowMicros(), 700 * Ms);
  EXPECT_TRUE(pc.Host.ScriptDone());
}

TEST_F(FileViewTest, ThePointerOnTheFirstOrLastRowScrolls) {
  const std::string text = TextLines(1, 60);
  // Down to the end by the last row.
  pc.Host.MoveMouseTo(40, 24, 100 * Ms);
  ScriptEsc(20'000 * Ms, 20'100 * Ms);
  ViewText(text);
  EXPECT_EQ(app.View.TopPos, app.View.LastTopPos);

  // End, then back to the top by the first row.
  const uint64_t now = pc.Clock.NowMicros();
  pc.Host.PressKey(ScanEnd, 0, 0, now + 100 * Ms);
  pc.Host.ReleaseKey(ScanEnd, now + 200 * Ms);
  pc.Host.MoveMouseTo(40, 0, now + 300 * Ms);
  ScriptEsc(now + 20'000 * Ms, now + 20'100 * Ms);
  const size_t framesBefore = pc.Host.Frames().size();
  ViewText(text);
  EXPECT_EQ(app.View.TopPos, 0);
  bool endShown = false;
  for (size_t f = framesBefore; f < pc.Host.Frames().size(); ++f)
    endShown = endShown || pc.Host.Frames()[f].RowText(24).substr(0, 3) == "L60";
  EXPECT_TRUE(endShown);
}

TEST_F(FileViewTest, AHeldKeyStepsOnEveryPoll) {
  app.Settings.ScrollDelay = 34;
  pc.Host.PressKey(ScanDown, 0, 0, 100 * Ms);
  pc.Host.ReleaseKey(ScanDown, 1100 * Ms);
  ScriptEsc(2000 * Ms, 2100 * Ms);
  ViewText(TextLines(1, 99));
  // One step per poll of 34 ms, plus the wait for a retrace before each paint.
  const int32_t steps = app.View.TopPos / 5;
  EXPECT_LE(steps, 1000 / 34 + 1);
  EXPECT_GE(steps, 1000 / (34 + 15));
}

TEST_F(FileViewTest, WithoutReleasesEveryKeyEventIsOneStep) {
  pc.Host.SetReportsReleases(false);
  for (int i = 0; i < 3; ++i) pc.Host.PressKey(ScanDown, 0, 0, (100 + 100 * i) * Ms);
  pc.Host.PressKey(ScanEsc, 0x1B, 0, 1000 * Ms);
  ViewText(TextLines(1, 99));
  EXPECT_EQ(app.View.TopPos, 3 * 5);
}

TEST_F(FileViewTest, EscHeldDuringTheAutoScrollEndsTheView) {
  app.Settings.AutoScroll = true;
  ScriptEsc(300 * Ms, 400 * Ms);
  ViewText(TextLines(1, 99));
  EXPECT_GT(app.View.TopPos, 0);
  EXPECT_LT(app.View.TopPos, app.View.LastTopPos);
  EXPECT_TRUE(pc.Host.ScriptDone());
}

// A terminal without releases shows the Esc make code for one read only: the
// auto-scroll takes that read, and the key loop must still end the view.
TEST(FileViewWithoutReleases, OneEscDuringTheAutoScrollEndsTheView) {
  for (bool ansi : {false, true}) {
    ViewOnTerminal terminal(false);
    auto& [pc, releases, app, folder] = terminal;
    pc.Host.PressKey(ScanEsc, 0x1B, 0, 300 * Ms);
    app.Settings.AutoScroll = true;
    app.View.IsAnsi = ansi;
    app.View.ViewFile(folder.DosFile("LINES.TXT", TextLines(1, 99)));
    EXPECT_GT(app.View.TopPos, 0) << "ansi " << ansi;
    EXPECT_TRUE(pc.Host.ScriptDone()) << "ansi " << ansi;  // left without another key
  }
}

// Down, down at the first step of the auto-scroll and let go at once, stops
// it there. Where the terminal reports the release the key loop sees the key
// up and takes no step; without releases the key counts once more there.
TEST(FileViewAutoScrollStop, TheStoppingKeyStepsAgainOnlyWithoutReleases) {
  for (bool releases : {true, false}) {
    ViewOnTerminal terminal(releases);
    auto& [pc, reported, app, folder] = terminal;
    pc.Host.PressKey(ScanDown, 0, 0, 0);
    pc.Host.ReleaseKey(ScanDown, 1 * Ms);
    pc.Host.PressKey(ScanEsc, 0x1B, 0, 1000 * Ms);
    pc.Host.ReleaseKey(ScanEsc, 1100 * Ms);
    app.Settings.AutoScroll = true;
    app.View.IsAnsi = false;
    app.View.ViewFile(folder.DosFile("LINES.TXT", TextLines(1, 99)));
    EXPECT_EQ(app.View.TopPos, releases ? 0 : 5) << "releases " << releases;
  }
}

// A text of one line of zeros, `bytes` long, that takes no room on the disk.
std::string SparseText(const ScratchFolder& folder, off_t bytes) {
  const std::string path = folder / "ZEROS.TXT";
  const int fd = open(path.c_str(), O_CREAT | O_WRONLY, 0644);
  EXPECT_EQ(ftruncate(fd, bytes), 0);
  close(fd);
  return folder.DosPath("ZEROS.TXT");
}

TEST_F(FileViewTest, AGigabyteLineWithoutALineEndOpensAsOneLine) {
  app.View.IsAnsi = false;
  ScriptEsc(pc.Clock.NowMicros() + 100 * Ms, pc.Clock.NowMicros() + 200 * Ms);
  const size_t framesBefore = pc.Host.Frames().size();
  app.View.ViewFile(SparseText(folder, off_t{1} << 30));
  bool lineShown = false;
  for (size_t f = framesBefore; f < pc.Host.Frames().size(); ++f)
    lineShown = lineShown || pc.Host.Frames()[f].RowText(0) == std::string(80, '\0');
  EXPECT_TRUE(lineShown);
  EXPECT_EQ(app.View.ContentLength, 1 << 30);
  EXPECT_EQ(app.View.LastTopPos, 0);
}

// Esc pressed while the view searches a very long line for its end ends the
// view there, without the rest of the search.
TEST_F(FileViewTest, EscEndsTheViewDuringASearchThroughAVeryLongLine) {
  const std::vector<uint8_t> mainScreen = MainScreen();
  ScriptEsc(pc.Clock.NowMicros(), pc.Clock.NowMicros() + 100 * Ms);
  app.View.IsAnsi = false;
  app.View.ViewFile(SparseText(folder, 0x7FFF0000));
  EXPECT_GT(app.View.ReadBufferBase, 0x7FFF0000 - 64 * 65528) << "the search went on";
  EXPECT_EQ(MainScreen(), mainScreen);
  EXPECT_TRUE(pc.Host.ScriptDone());
}

// Esc pressed while a long picture is converted ends the conversion there
// and the view at once, whether or not the terminal reports releases, and
// whether or not its first page is already shown.
TEST(FileViewLongConversion, EscEndsTheConversionAndTheView) {
  for (const auto& [releases, earlyPage] :
       {std::pair{true, false}, std::pair{false, false}, std::pair{true, true}}) {
    SCOPED_TRACE(releases ? "releases" : "no releases");
    SCOPED_TRACE(earlyPage ? "first page early" : "blank to the end");
    ViewOnTerminal terminal(releases);
    auto& [pc, reported, app, folder] = terminal;
    app.Settings.EarlyPage = earlyPage;
    const std::vector<uint8_t> mainScreen(Screen(), Screen() + 4000);
    folder.Write("ZEROS.ANS", "\x1b[1m");
    ASSERT_EQ(truncate((folder / "ZEROS.ANS").c_str(), off_t{1} << 28), 0);
    pc.Host.PressKey(ScanEsc, 0x1B, 0, 0);
    if (releases) pc.Host.ReleaseKey(ScanEsc, 100 * Ms);
    app.View.IsAnsi = true;
    app.View.ViewFile(folder.DosPath("ZEROS.ANS"));
    EXPECT_LT(app.View.ContentLength, 1 << 20) << "the conversion went on";
    EXPECT_EQ(std::vector<uint8_t>(Screen(), Screen() + 4000), mainScreen);
    EXPECT_TRUE(pc.Host.ScriptDone());
    EXPECT_FALSE(CellFileExists());
  }
}

// A few bytes that would move the cursor gigabytes down: the picture ends
// at the cell file's bound, and the view shows it to its end.
TEST_F(FileViewTest, APictureThatReachesTheCellFileBoundIsPagedToItsEnd) {
  std::string farDown = "X";
  while (farDown.size() < 8192) farDown += "\x1b[32767B";
  const uint64_t now = pc.Clock.NowMicros();
  pc.Host.PressKey(ScanEnd, 0, 0, now + 100 * Ms);
  pc.Host.ReleaseKey(ScanEnd, now + 200 * Ms);
  ScriptEsc(now + 300 * Ms, now + 400 * Ms);
  app.View.IsAnsi = true;
  app.View.ViewFile(folder.DosFile("DOWN.ANS", farDown + "END"));
  EXPECT_GT(app.View.ContentLength, 1'000'000);
  EXPECT_EQ(app.View.ContentLength % 80, 0);
  EXPECT_EQ(app.View.TopPos, app.View.ContentLength - 25 * 80) << "the last page";
  EXPECT_FALSE(CellFileExists());
}

TEST_F(FileViewTest, ReadViewKeyAcknowledgesTheKeyAndEmptiesTheBiosBuffers) {
  app.Settings.ScrollDelay = 20;
  pc.Host.PressKey(0x1E, 'a', 0x03);  // 'a' with both shifts down
  pc.Host.ReleaseKey(0x1E, 50 * Ms);
  const uint8_t control = bios::PortIn(0x61);
  const uint64_t before = pc.Clock.NowMicros();
  EXPECT_EQ(app.View.ReadViewKey(), ViewCommand::ViewNone);
  EXPECT_EQ(pc.Clock.NowMicros() - before, 20 * Ms) << "the scroll delay";
  EXPECT_EQ(bios::MemW(0x40, 0x17), 0);
  EXPECT_EQ(bios::MemW(0x40, 0x1A), bios::MemW(0x40, 0x1C));
  EXPECT_EQ(bios::PortIn(0x61), control) << "the acknowledge bit is taken back";
}

// Only a picture wider than the screen has columns to pan to; anywhere
// else Left and Right are no keys of the view and stop no auto-scroll.
TEST_F(FileViewTest, LeftAndRightAreKeysOnlyOfAPictureWiderThanTheScreen) {
  struct Case {
    bool ansi;
    int16_t width;
    ViewCommand left, right;
  };
  for (const Case c :
       {Case{true, 80, ViewNone, ViewNone}, Case{true, 40, ViewNone, ViewNone},
        Case{false, 132, ViewNone, ViewNone}, Case{true, 132, ViewPanLeft, ViewPanRight}}) {
    app.View.IsAnsi = c.ansi;
    app.View.LineWidth = c.width;
    EXPECT_EQ(ReadWithKeyDown(0x4B), c.left) << c.width;
    EXPECT_EQ(ReadWithKeyDown(0x4D), c.right) << c.width;
  }
}

}  // namespace
