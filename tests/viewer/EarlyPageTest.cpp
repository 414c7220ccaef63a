#include <string>
#include <vector>

#include "ViewTestSupport.h"
#include "ViewerParts.h"
#include "ansi/FullConversionFixture.h"
#include "platform/SauceFields.h"

namespace {

constexpr uint8_t ScanEsc = 0x01;
constexpr uint64_t Ms = 1000;

// What the terminal showed at one moment of a conversion.
struct Look {
  std::string Top, Bottom;  // the first and last rows of the page, trailing blanks cut
  bool Blinks = true;
};

// Converts as the interpreter it is given, and each time the conversion reads
// on lets some time pass, as it does on a real machine, and looks at the
// last frame the terminal got.
class WatchedInterpreter : public Interpreter {
 public:
  WatchedInterpreter(Interpreter& reading, TestPc& pc) : reading_(reading), pc_(pc) {}

  Conversion ConvertAnsi(std::string_view sourcePath, const ViewerSettings& settings,
                         std::string_view cellFile) override {
    reading_.SetCellsWritten(CellsWritten());
    reading_.SetStopAsked([this] {
      pc_.Clock.Advance(10 * Ms);
      const bool stop = StopAsked()();
      const host::Frame& frame = pc_.Host.LastFrame();
      Looks.push_back({Trimmed(frame.RowText(0)), Trimmed(frame.RowText(24)), frame.BlinkEnabled});
      return stop;
    });
    const Conversion conversion = reading_.ConvertAnsi(sourcePath, settings, cellFile);
    FramesAtEnd = pc_.Host.Frames().size();
    reading_.SetCellsWritten(nullptr);
    reading_.SetStopAsked(nullptr);
    return conversion;
  }

  std::vector<Look> Looks;
  std::size_t FramesAtEnd = 0;  // the frames the terminal had got as the conversion ended

 private:
  Interpreter& reading_;
  TestPc& pc_;
};

// Numbered lines, a few source blocks of them: the conversion reads on
// several times before its end.
std::string NumberedLines() {
  std::string text;
  for (int n = 1; n <= 30'000; ++n) {
    const std::string number = std::to_string(n);
    text += "L" + std::string(5 - number.size(), '0') + number + "\r\n";
  }
  return text;
}

// With the setting on, the first page is on the terminal while the rest of
// the piece converts; without it, or at a modem speed, the screen stays
// blank to the end.
TEST(FileViewEarlyPage, TheFirstPageShowsWhileTheRestConvertsOnlyWhenAsked) {
  struct Case {
    const char* What;
    bool Full;
    bool EarlyPage;
    uint16_t Speed;
    bool Shown;
    bool Blinks;
  };
  const Case cases[] = {
      {"early", false, true, 0, true, true},
      {"by default", false, false, 0, false, true},
      {"at a modem speed", false, true, 2400, false, true},
      {"full, 40 columns in bright backgrounds", true, true, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TestPc pc;
    ViewerParts app{pc};
    ScratchFolder folder;
    app.PrepareScreen();
    app.Settings.EarlyPage = c.EarlyPage;
    app.Settings.Speed = c.Speed;
    WatchedInterpreter watched(c.Full ? static_cast<Interpreter&>(app.Full) : app.Classic, pc);
    FileView view{pc.Services, app.Screen, app.Settings, watched};
    const std::string piece =
        NumberedLines() +
        (c.Full ? "\x1a" + CharacterSauce(sauce::Ansi, 40, sauce::IceColours) : "");
    const uint64_t now = pc.Clock.NowMicros();
    pc.Host.PressKey(ScanEsc, 0x1B, 0, now + 100'000 * Ms);
    pc.Host.ReleaseKey(ScanEsc, now + 100'100 * Ms);
    view.ViewFile(folder.DosFile(pc.Machine, "LINES.ANS", piece), true);

    ASSERT_GE(watched.Looks.size(), 3u) << "the conversion read on a few times";
    const Look& last = watched.Looks.back();
    if (c.Shown) {
      EXPECT_EQ(last.Top, "L00001");
      EXPECT_EQ(last.Bottom, "L00025");
    } else {
      EXPECT_EQ(last.Top, "");
      EXPECT_EQ(last.Bottom, "");
    }
    EXPECT_EQ(last.Blinks, c.Blinks);
    // Painted again from the cell file, a page already shown is the same
    // screen and sends the terminal nothing; any other comes only now.
    bool pageAfterwards = false;
    for (std::size_t f = watched.FramesAtEnd; f < pc.Host.Frames().size(); ++f)
      pageAfterwards = pageAfterwards || pc.Host.Frames()[f].RowText(0).starts_with("L00001");
    EXPECT_EQ(pageAfterwards, !c.Shown);
  }
}

// A piece that clears its screen after its first page was shown ends
// shorter than that page: the rows below its end are blank again.
TEST(FileViewEarlyPage, APieceThatEndsShorterLeavesNoRowOfTheEarlyPage) {
  TestPc pc;
  ViewerParts app{pc};
  ScratchFolder folder;
  app.PrepareScreen();
  app.Settings.EarlyPage = true;
  WatchedInterpreter watched(app.Full, pc);
  FileView view{pc.Services, app.Screen, app.Settings, watched};
  const uint64_t now = pc.Clock.NowMicros();
  pc.Host.PressKey(ScanEsc, 0x1B, 0, now + 100'000 * Ms);
  pc.Host.ReleaseKey(ScanEsc, now + 100'100 * Ms);
  view.ViewFile(folder.DosFile(pc.Machine, "CLEARS.ANS", NumberedLines() + "\x1b[2JEND"), true);

  ASSERT_EQ(watched.Looks.back().Bottom, "L00025");  // the early page was shown
  bool ended = false;
  for (std::size_t f = watched.FramesAtEnd; f < pc.Host.Frames().size() && !ended; ++f) {
    const host::Frame& frame = pc.Host.Frames()[f];
    if (Trimmed(frame.RowText(0)) != "END") continue;
    ended = true;
    for (int row = 1; row < 25; ++row) EXPECT_EQ(Trimmed(frame.RowText(row)), "") << row;
  }
  EXPECT_TRUE(ended);
}

}  // namespace
