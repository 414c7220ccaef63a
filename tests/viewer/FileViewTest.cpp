#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <tuple>
#include <vector>

#include "ViewTestSupport.h"
#include "ViewerParts.h"
#include "platform/Crt.h"
#include "support/BinaryArt.h"
#include "viewer/ViewCommands.h"

namespace {

constexpr uint8_t ScanEsc = 0x01, ScanDown = 0x50, ScanEnd = 0x4F;
constexpr uint64_t Ms = 1000;

// A whole view from the main screen and back, on the scripted PC.
struct FileViewTest : ::testing::Test {
  TestPc pc;
  ViewerParts app{pc};
  ScratchFolder folder;

  void SetUp() override { app.PrepareScreen(); }
  std::vector<uint8_t> MainScreen() { return {Screen(pc), Screen(pc) + 4000}; }
  // Esc pressed and let go at the given times.
  void ScriptEsc(uint64_t pressAt, uint64_t releaseAt) {
    pc.Host.PressKey(ScanEsc, 0x1B, 0, pressAt);
    pc.Host.ReleaseKey(ScanEsc, releaseAt);
  }
  void ViewText(std::string_view bytes) {
    app.View.ViewFile(folder.DosFile(pc.Machine, "TEXT.TXT", bytes), false);
  }
  // The first and last rows the view showed before a moment.
  std::string TopRowBefore(uint64_t atMicros) {
    return Trimmed(FrameBefore(pc, atMicros).RowText(0));
  }
  std::string BottomRowBefore(uint64_t atMicros) {
    const host::Frame& frame = FrameBefore(pc, atMicros);
    return Trimmed(frame.RowText(frame.Rows - 1));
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
  bios::Services& bios = pc.Services.Bios();
  for (const bool ansi : {false, true}) {
    const std::vector<uint8_t> mainScreen = MainScreen();
    const uint32_t freeBefore = pc.Services.Dos().MaxAvail();
    app.Settings.ScreenSize = 3;
    const uint64_t now = pc.Clock.NowMicros();
    pc.Host.TypeKey(0x1E, 'a',
                    now + 100 * Ms);  // typed in the view: must not reach the main screen
    ScriptEsc(now + 200 * Ms, now + 300 * Ms);
    app.View.ViewFile(ansi ? folder.DosFile(pc.Machine, "ART.ANS", "\x1b[1;33mHello\r\n")
                           : folder.DosFile(pc.Machine, "TEXT.TXT", "Hello\r\n"),
                      ansi);
    EXPECT_EQ(MainScreen(), mainScreen) << (ansi ? "ANSI" : "text");
    EXPECT_FALSE(CellFileExists(pc.Dos));
    EXPECT_FALSE(app.Screen.HasSavedScreen());
    EXPECT_EQ(pc.Services.Dos().MaxAvail(), freeBefore) << "every block of the view is back";
    EXPECT_EQ(bios.MemW(0x40, 0x17), 0) << "keyboard flags";
    EXPECT_EQ(bios.MemW(0x40, 0x1A), bios.MemW(0x40, 0x1C)) << "type-ahead buffer";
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
    app.Settings.ViewMode = c.viewMode;
    app.Settings.ExtendedColors = c.extendedColors;
    const uint64_t now = pc.Clock.NowMicros();
    ScriptEsc(now + 100 * Ms, now + 200 * Ms);
    app.View.ViewFile(c.ansi ? folder.DosFile(pc.Machine, "ART.ANS", "\x1b[5mX\r\n")
                             : folder.DosFile(pc.Machine, "TEXT.TXT", "X\r\n"),
                      c.ansi);
    const host::Frame& shown = FrameBefore(pc, now + 100 * Ms);
    EXPECT_EQ(shown.Rows, c.rows) << "size " << c.screenSize;
    EXPECT_EQ(shown.BlinkEnabled, c.blinks) << "size " << c.screenSize << ", mode " << c.viewMode;
  }
}

// A piece that asks for bright backgrounds gets them for its view alone:
// the menu's setting stays as it was, and the next piece blinks again.
TEST_F(FileViewTest, APieceInBrightBackgroundsShowsThemWithoutChangingTheSetting) {
  FileView fullView{pc.Services, app.Screen, app.Settings, app.Full};
  for (const auto& [picture, blinks] :
       {std::pair{"\x1b[?33h\x1b[5mX\r\n", false}, std::pair{"\x1b[5mX\r\n", true}}) {
    const uint64_t now = pc.Clock.NowMicros();
    ScriptEsc(now + 100 * Ms, now + 200 * Ms);
    fullView.ViewFile(folder.DosFile(pc.Machine, "ART.ANS", picture), true);
    EXPECT_EQ(FrameBefore(pc, now + 100 * Ms).BlinkEnabled, blinks) << picture;
    EXPECT_FALSE(app.Settings.ExtendedColors);
  }
}

// The code page of a piece's font is the screen's for its view alone, on the
// 28-row screen too; a text view after it is in 437 again.
TEST_F(FileViewTest, APiecesCodePageShowsForItsViewAlone) {
  FileView fullView{pc.Services, app.Screen, app.Settings, app.Full};
  app.Settings.ScreenSize = 2;
  std::string record = SauceRecord("t", "a");
  record.replace(106, 11, "IBM VGA 866");
  for (const auto& [picture, page] : {std::pair{"\x1b[0mx\r\n\x1a" + record, pc::CodePage::Cp866},
                                      std::pair{std::string("x\r\n"), pc::CodePage::Cp437}}) {
    const uint64_t now = pc.Clock.NowMicros();
    ScriptEsc(now + 100 * Ms, now + 200 * Ms);
    fullView.ViewFile(folder.DosFile(pc.Machine, "ART.ANS", picture), true);
    EXPECT_EQ(FrameBefore(pc, now + 100 * Ms).Characters, page);
    pc.Machine.Present();
    EXPECT_EQ(pc.Host.LastFrame().Characters, pc::CodePage::Cp437);
  }
}

// A piece's own colours are on the screen for its view alone, and the 28-row
// screen, which sets no mode of its own for a piece, gets them too.
TEST_F(FileViewTest, APiecesOwnColoursShowForItsViewAlone) {
  FileView fullView{pc.Services, app.Screen, app.Settings, app.Full};
  app.Settings.ScreenSize = 2;
  XBinWriter xbin(1, 1);
  xbin.Palette.assign(16, {0, 0, 0});
  xbin.Data = BinaryText({{'x', 0x0F}});
  std::array<pc::Rgb, 16> black{};
  for (const auto& [picture, colours] :
       {std::pair{xbin.Bytes(), black}, std::pair{std::string("x\r\n"), pc::VgaPalette}}) {
    const uint64_t now = pc.Clock.NowMicros();
    ScriptEsc(now + 100 * Ms, now + 200 * Ms);
    fullView.ViewFile(folder.DosFile(pc.Machine, "ART.XB", picture), true);
    EXPECT_EQ(FrameBefore(pc, now + 100 * Ms).Colours, colours);
    pc.Machine.Present();
    EXPECT_EQ(pc.Host.LastFrame().Colours, pc::VgaPalette);
  }
}

TEST_F(FileViewTest, TheEightByFourteenFontClearsAllTwentyEightRows) {
  // Video memory below the main screen still holds an earlier 50-row view.
  bios::Services& bios = pc.Services.Bios();
  std::fill(bios.RealPtr(0xB800, 4000), bios.RealPtr(0xB800, 8000), 'Z');
  app.Settings.ScreenSize = 2;
  ScriptEsc(100 * Ms, 200 * Ms);
  ViewText("X\r\n");
  const host::Frame& shown = FrameBefore(pc, 100 * Ms);
  ASSERT_EQ(shown.Rows, 28);
  for (int r = 1; r < 28; ++r) EXPECT_EQ(Trimmed(shown.RowText(r)), "") << "row " << r;
}

TEST_F(FileViewTest, AClickEndsTheViewWhenTheButtonIsReleased) {
  pc.Host.SetButtons(1, 100 * Ms);
  pc.Host.SetButtons(0, 900 * Ms);
  ViewText(NumberedText(1, 10));
  EXPECT_GE(pc.Clock.NowMicros(), 900 * Ms);
  EXPECT_TRUE(pc.Host.ScriptDone());
}

TEST_F(FileViewTest, TheViewEndsOnlyAfterEscIsReleased) {
  ScriptEsc(100 * Ms, 700 * Ms);
  ViewText(NumberedText(1, 10));
  EXPECT_GE(pc.Clock.NowMicros(), 700 * Ms);
  EXPECT_TRUE(pc.Host.ScriptDone());
}

TEST_F(FileViewTest, ThePointerOnTheFirstOrLastRowScrolls) {
  const std::string text = NumberedText(1, 60);
  // Down to the end by the last row.
  pc.Host.MoveMouseTo(40, 24, 100 * Ms);
  ScriptEsc(20'000 * Ms, 20'100 * Ms);
  ViewText(text);
  EXPECT_EQ(BottomRowBefore(20'000 * Ms), "L60");

  // End, then back to the top by the first row.
  const uint64_t now = pc.Clock.NowMicros();
  pc.Host.PressKey(ScanEnd, 0, 0, now + 100 * Ms);
  pc.Host.ReleaseKey(ScanEnd, now + 200 * Ms);
  pc.Host.MoveMouseTo(40, 0, now + 300 * Ms);
  ScriptEsc(now + 20'000 * Ms, now + 20'100 * Ms);
  const size_t framesBefore = pc.Host.Frames().size();
  ViewText(text);
  EXPECT_EQ(TopRowBefore(now + 20'000 * Ms), "L01");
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
  ViewText(NumberedText(1, 99));
  // One step per poll of 34 ms, plus the wait for a retrace before each paint.
  const int steps = std::stoi(TopRowBefore(2000 * Ms).substr(1)) - 1;
  EXPECT_LE(steps, 1000 / 34 + 1);
  EXPECT_GE(steps, 1000 / (34 + 15));
}

TEST_F(FileViewTest, WithoutReleasesEveryKeyEventIsOneStep) {
  pc.Host.SetReportsReleases(false);
  for (int i = 0; i < 3; ++i) pc.Host.PressKey(ScanDown, 0, 0, (100 + 100 * i) * Ms);
  pc.Host.PressKey(ScanEsc, 0x1B, 0, 1000 * Ms);
  ViewText(NumberedText(1, 99));
  EXPECT_EQ(TopRowBefore(1000 * Ms), "L04");
}

// Text and art alike: a key held during the auto-scroll stops it at once,
// and Esc then ends the view.
TEST_F(FileViewTest, EscHeldDuringTheAutoScrollEndsTheView) {
  app.Settings.AutoScroll = true;
  for (const bool ansi : {false, true}) {
    const uint64_t now = pc.Clock.NowMicros();
    ScriptEsc(now + 300 * Ms, now + 400 * Ms);
    app.View.ViewFile(folder.DosFile(pc.Machine, "LINES.TXT", NumberedText(1, 99)), ansi);
    const std::string top = TopRowBefore(now + 300 * Ms);
    EXPECT_NE(top, "L01") << "ansi " << ansi;
    EXPECT_LT(top, "L75") << "ansi " << ansi << ": the last page starts at L75";
    EXPECT_TRUE(pc.Host.ScriptDone());
  }
}

// Text goes to its last page on its own, whatever key of the pick is still
// down; a text of fewer lines than rows takes one step that does nothing.
TEST_F(FileViewTest, TheAutoScrollOfATextRunsAtOnceToTheLastPage) {
  app.Settings.AutoScroll = true;
  for (const auto& [lines, top, bottom] :
       {std::tuple{40, "L16", "L40"}, std::tuple{3, "L01", ""}}) {
    const uint64_t now = pc.Clock.NowMicros();
    pc.Host.PressKey(0x1C, '\r', 0, now);  // Enter from the pick is still down
    pc.Host.ReleaseKey(0x1C, now + 500 * Ms);
    ScriptEsc(now + 400 * Ms, now + 600 * Ms);
    app.View.ViewFile(folder.DosFile(pc.Machine, "LINES.TXT", NumberedText(1, lines)), false);
    EXPECT_EQ(TopRowBefore(now + 400 * Ms), top) << lines << " lines";
    EXPECT_EQ(BottomRowBefore(now + 400 * Ms), bottom) << lines << " lines";
  }
}

// A key of the view still down from before stops a text's auto-scroll at
// once: it is not waited out, so Esc held from the pick ends the view.
TEST_F(FileViewTest, AKeyOfTheViewStillDownStopsTheAutoScrollOfATextAtOnce) {
  app.Settings.AutoScroll = true;
  ScriptEsc(0, 500 * Ms);
  pc.Host.PressKey(ScanEsc, 0x1B, 0, 100'000 * Ms);  // only if the first one was missed
  pc.Host.ReleaseKey(ScanEsc, 100'100 * Ms);
  ViewText(NumberedText(1, 40));
  EXPECT_LT(pc.Clock.NowMicros(), 100'000 * Ms);
  EXPECT_EQ(TopRowBefore(500 * Ms), "L01");
}

// Art waits for the keys of the pick to be up, then scrolls to its last
// line; with no more lines than rows it takes no step.
TEST_F(FileViewTest, TheAutoScrollOfArtWaitsForTheKeysToBeUp) {
  app.Settings.AutoScroll = true;
  for (const int lines : {40, 25}) {
    const uint64_t now = pc.Clock.NowMicros();
    pc.Host.PressKey(ScanDown, 0, 0, now);  // Down still held from the pick
    pc.Host.ReleaseKey(ScanDown, now + 500 * Ms);
    ScriptEsc(now + 100'000 * Ms, now + 100'100 * Ms);
    app.View.ViewFile(folder.DosFile(pc.Machine, "LINES.ANS", NumberedText(1, lines)), true);
    EXPECT_EQ(TopRowBefore(now + 500 * Ms), "L01") << lines << " lines";
    EXPECT_EQ(TopRowBefore(now + 100'000 * Ms), lines == 40 ? "L16" : "L01") << lines << " lines";
  }
}

// A terminal without releases shows the Esc make code for one read only: the
// auto-scroll takes that read, and the key loop must still end the view.
TEST(FileViewWithoutReleases, OneEscDuringTheAutoScrollEndsTheView) {
  for (bool ansi : {false, true}) {
    ViewOnTerminal terminal(false);
    auto& [pc, releases, app, folder] = terminal;
    pc.Host.PressKey(ScanEsc, 0x1B, 0, 300 * Ms);
    app.Settings.AutoScroll = true;
    app.View.ViewFile(folder.DosFile(pc.Machine, "LINES.TXT", NumberedText(1, 99)), ansi);
    EXPECT_NE(Trimmed(FrameBefore(pc, 300 * Ms).RowText(0)), "L01") << "ansi " << ansi;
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
    app.View.ViewFile(folder.DosFile(pc.Machine, "LINES.TXT", NumberedText(1, 99)), false);
    EXPECT_EQ(Trimmed(FrameBefore(pc, 1000 * Ms).RowText(0)), releases ? "L01" : "L02")
        << "releases " << releases;
  }
}

// A text of one line of zeros, `bytes` long, that takes no room on the disk.
std::string SparseText(pc::Machine& machine, const ScratchFolder& folder, off_t bytes) {
  const std::string path = folder / "ZEROS.TXT";
  const int fd = open(path.c_str(), O_CREAT | O_WRONLY, 0644);
  EXPECT_EQ(ftruncate(fd, bytes), 0);
  close(fd);
  return folder.DosPath(machine, "ZEROS.TXT");
}

// The one line is the whole text: End shows it still.
TEST_F(FileViewTest, AGigabyteLineWithoutALineEndOpensAsOneLine) {
  const uint64_t now = pc.Clock.NowMicros();
  pc.Host.PressKey(ScanEnd, 0, 0, now + 100 * Ms);
  pc.Host.ReleaseKey(ScanEnd, now + 200 * Ms);
  ScriptEsc(now + 300 * Ms, now + 400 * Ms);
  app.View.ViewFile(SparseText(pc.Machine, folder, off_t{1} << 30), false);
  EXPECT_EQ(FrameBefore(pc, now + 100 * Ms).RowText(0), std::string(80, '\0'));
  EXPECT_EQ(FrameBefore(pc, now + 300 * Ms).RowText(0), std::string(80, '\0'));
}

// Esc pressed while the view searches a very long line for its end ends the
// view there, without the rest of the search.
TEST_F(FileViewTest, EscEndsTheViewDuringASearchThroughAVeryLongLine) {
  const std::vector<uint8_t> mainScreen = MainScreen();
  const uint32_t freeBefore = pc.Services.Dos().MaxAvail();
  ScriptEsc(pc.Clock.NowMicros(), pc.Clock.NowMicros() + 100 * Ms);
  app.View.ViewFile(SparseText(pc.Machine, folder, 0x7FFF0000), false);
  EXPECT_EQ(MainScreen(), mainScreen);
  EXPECT_EQ(pc.Services.Dos().MaxAvail(), freeBefore);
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
    RecordingInterpreter recording(app.Classic);
    FileView view{pc.Services, app.Screen, app.Settings, recording};
    const std::vector<uint8_t> mainScreen(Screen(pc), Screen(pc) + 4000);
    const uint32_t freeBefore = pc.Services.Dos().MaxAvail();
    folder.Write("ZEROS.ANS", "\x1b[1m");
    ASSERT_EQ(truncate((folder / "ZEROS.ANS").c_str(), off_t{1} << 28), 0);
    pc.Host.PressKey(ScanEsc, 0x1B, 0, 0);
    if (releases) pc.Host.ReleaseKey(ScanEsc, 100 * Ms);
    view.ViewFile(folder.DosPath(pc.Machine, "ZEROS.ANS"), true);
    EXPECT_LT(recording.Last.CellCount, 1 << 20) << "the conversion went on";
    EXPECT_EQ(std::vector<uint8_t>(Screen(pc), Screen(pc) + 4000), mainScreen);
    EXPECT_EQ(pc.Services.Dos().MaxAvail(), freeBefore);
    EXPECT_TRUE(pc.Host.ScriptDone());
    EXPECT_FALSE(CellFileExists(pc.Dos));
  }
}

// A few bytes that would move the cursor gigabytes down: the picture ends
// at the cell file's bound, and the view shows it to its end.
TEST_F(FileViewTest, APictureThatReachesTheCellFileBoundIsPagedToItsEnd) {
  RecordingInterpreter recording(app.Classic);
  FileView view{pc.Services, app.Screen, app.Settings, recording};
  std::string farDown = "X";
  while (farDown.size() < 8192) farDown += "\x1b[32767B";
  const uint64_t now = pc.Clock.NowMicros();
  pc.Host.PressKey(ScanEnd, 0, 0, now + 100 * Ms);
  pc.Host.ReleaseKey(ScanEnd, now + 200 * Ms);
  ScriptEsc(now + 300 * Ms, now + 400 * Ms);
  view.ViewFile(folder.DosFile(pc.Machine, "DOWN.ANS", farDown + "END"), true);
  EXPECT_GT(recording.Last.CellCount, 1'000'000);
  EXPECT_EQ(recording.Last.CellCount % 80, 0);
  EXPECT_EQ(TopRowBefore(now + 100 * Ms), "X") << "the first page";
  EXPECT_NE(TopRowBefore(now + 300 * Ms), "X") << "the last page";
  EXPECT_FALSE(CellFileExists(pc.Dos));
}

}  // namespace

namespace {

// N and P go from piece to piece of a list of three without the main
// screen in between, stay at either end, and the view ends on Esc as ever.
TEST_F(FileViewTest, NAndPShowThePiecesBesideAndStayAtTheEnds) {
  const std::vector<ViewedPiece> pieces = {
      {folder.DosFile(pc.Machine, "ONE.TXT", "first\r\n"), false},
      {folder.DosFile(pc.Machine, "TWO.ANS", "\x1b[1;33msecond\r\n"), true},
      {folder.DosFile(pc.Machine, "THREE.TXT", "third\r\n"), false},
  };
  const auto beside = [&](const ViewedPiece& shown, PieceStep step) -> std::optional<ViewedPiece> {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (pieces[i].Path.View() != shown.Path.View()) continue;
      const std::size_t next = step == PieceStep::Next ? i + 1 : i - 1;
      if (next < pieces.size()) return pieces[next];
    }
    return std::nullopt;
  };
  // Every row of a frame, to tell the main screen from a view.
  const auto rows = [](const host::Frame& frame) {
    std::vector<std::string> text;
    for (int row = 0; row < frame.Rows; ++row) text.push_back(frame.RowText(row));
    return text;
  };
  pc.Machine.Present();
  const std::vector<std::string> mainScreen = rows(pc.Host.LastFrame());
  const uint32_t freeBefore = pc.Services.Dos().MaxAvail();
  const uint64_t now = pc.Clock.NowMicros();
  // N, N, N at the end, P, P, P at the start, then Esc; one every 200 ms.
  const uint8_t keys[] = {0x31, 0x31, 0x31, 0x19, 0x19, 0x19};
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    pc.Host.PressKey(keys[i], 0, 0, now + (200 * i + 100) * Ms);
    pc.Host.ReleaseKey(keys[i], now + (200 * i + 150) * Ms);
  }
  ScriptEsc(now + 1300 * Ms, now + 1350 * Ms);
  const ViewedPiece last = app.View.ViewPieces(pieces[1], beside);

  const std::string shownBefore[] = {"second", "third", "third", "third",
                                     "second", "first", "first"};
  for (std::size_t i = 0; i < std::size(shownBefore); ++i)
    EXPECT_EQ(TopRowBefore(now + (200 * i + 100) * Ms), shownBefore[i]) << "before key " << i;
  for (const host::Frame& frame : pc.Host.Frames()) {
    if (frame.AtMicros <= now || frame.AtMicros >= now + 1300 * Ms) continue;
    EXPECT_NE(rows(frame), mainScreen) << "at " << frame.AtMicros;
  }
  EXPECT_EQ(last.Path.View(), pieces[0].Path.View());
  EXPECT_FALSE(CellFileExists(pc.Dos));
  EXPECT_EQ(pc.Services.Dos().MaxAvail(), freeBefore) << "every block of every piece is back";
  EXPECT_FALSE(app.Screen.HasSavedScreen());
}

}  // namespace

namespace {

// The full reading loads a piece's own glyphs and the letter spacing its
// record asks for into the adapter, for its view alone: the next piece,
// even on the 28-row screen that sets no mode of its own, and the main
// screen after the view have the ROM's glyphs and 8 dots again.
TEST_F(FileViewTest, APiecesOwnFontAndLetterSpacingShowForItsViewAlone) {
  XBinWriter xbin(1, 1);
  xbin.FontHeight = 8;
  xbin.FontGlyphs = 512;
  xbin.Data = BinaryText({{'x', 0x0F}});
  std::string record = SauceRecord("Title", "Author");
  record[94] = 6;      // XBin
  record[105] = 0x04;  // 9-pixel letter spacing
  for (const int16_t screenSize : {1, 2, 3}) {
    SCOPED_TRACE(screenSize);
    app.Settings.ScreenSize = screenSize;
    FileView fullView{pc.Services, app.Screen, app.Settings, app.Full};
    const ViewedPiece pieces[] = {
        {folder.DosFile(pc.Machine, "ART.XB", xbin.Bytes() + '\x1a' + record), true},
        {folder.DosFile(pc.Machine, "TEXT.TXT", "x\r\n"), false}};
    const auto beside = [&](const ViewedPiece&, PieceStep step) -> std::optional<ViewedPiece> {
      if (step == PieceStep::Next) return pieces[1];
      return std::nullopt;
    };
    const uint64_t now = pc.Clock.NowMicros();
    pc.Host.PressKey(0x31, 0, 0, now + 100 * Ms);  // N
    pc.Host.ReleaseKey(0x31, now + 150 * Ms);
    ScriptEsc(now + 300 * Ms, now + 350 * Ms);
    fullView.ViewPieces(pieces[0], beside);

    const host::Frame& piece = FrameBefore(pc, now + 100 * Ms);
    ASSERT_NE(piece.Glyphs, nullptr);
    EXPECT_EQ(piece.Glyphs->Glyphs, 512);
    EXPECT_EQ(piece.Glyphs->Height, 8);
    EXPECT_EQ(piece.Glyphs->Bits[0], 0x55);
    EXPECT_TRUE(piece.NineDotColumns);
    const host::Frame& next = FrameBefore(pc, now + 300 * Ms);
    EXPECT_EQ(next.Glyphs, nullptr);
    EXPECT_FALSE(next.NineDotColumns);
    pc.Machine.Present();
    EXPECT_EQ(pc.Host.LastFrame().Glyphs, nullptr);
    EXPECT_FALSE(pc.Host.LastFrame().NineDotColumns);
  }
}

}  // namespace
