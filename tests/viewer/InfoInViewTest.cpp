#include <string>

#include "ViewTestSupport.h"
#include "ViewerParts.h"

namespace {

constexpr uint8_t ScanEsc = 0x01, ScanDown = 0x50, ScanF2 = 0x3C;
constexpr uint64_t Ms = 1000;

// F2 in the view opens the information window over the page; the Esc that
// closes it, held a while, closes only the window, and the view goes on
// with its keys. Both with and without key releases from the terminal.
TEST(InfoInView, EscClosesTheWindowAndLeavesTheViewOpen) {
  for (const bool releases : {true, false}) {
    TestPc pc;
    pc.Host.SetReportsReleases(releases);
    ViewerParts app{pc};
    ScratchFolder folder;
    app.PrepareScreen();
    pc.Host.PressKey(ScanF2, 0, 0, 100 * Ms);
    pc.Host.ReleaseKey(ScanF2, 150 * Ms);
    pc.Host.PressKey(ScanEsc, 0x1B, 0, 300 * Ms);
    pc.Host.ReleaseKey(ScanEsc, 600 * Ms);
    pc.Host.PressKey(ScanDown, 0, 0, 800 * Ms);
    pc.Host.ReleaseKey(ScanDown, 801 * Ms);
    pc.Host.PressKey(ScanEsc, 0x1B, 0, 1000 * Ms);
    pc.Host.ReleaseKey(ScanEsc, 1100 * Ms);
    app.View.ViewFile(folder.DosFile(pc.Machine, "LINES.TXT", NumberedText(1, 99)), false);

    EXPECT_NE(FrameBefore(pc, 300 * Ms).RowText(2).find("Information"), std::string::npos)
        << "releases " << releases;
    const host::Frame& closed = FrameBefore(pc, 800 * Ms);
    EXPECT_EQ(Trimmed(closed.RowText(0)), "L01") << "releases " << releases;
    EXPECT_EQ(Trimmed(closed.RowText(2)), "L03") << "releases " << releases;
    // Down after the window: the view took it, so the first Esc did not end it.
    EXPECT_EQ(Trimmed(FrameBefore(pc, 1000 * Ms).RowText(0)), "L02") << "releases " << releases;
  }
}

}  // namespace
