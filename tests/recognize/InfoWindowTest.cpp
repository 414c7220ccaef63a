#include <cstring>
#include <string>
#include <vector>

#include "pc/Keys.h"
#include "platform/ScreenServices.h"
#include "recognize/FullSauceRecord.h"
#include "recognize/InfoWindow.h"
#include "recognize/RecognitionFixture.h"

namespace {

struct InfoWindowTest : RecognitionTest {
  ScreenServices screen{pc.Services};
  InfoWindow window{pc.Services, screen};

  // Keys a millisecond apart, from now on.
  void TypeKeys(std::initializer_list<pc::KeyInfo> keys) {
    uint64_t at = pc.Clock.NowMicros();
    for (const pc::KeyInfo& key : keys) pc.Host.TypeKey(key, at += 1000);
  }
  // The start of the window's first text row in each frame that shows the
  // window, each change once.
  std::vector<std::string> FirstRowsShown(std::size_t fromFrame) const {
    std::vector<std::string> rows;
    const auto& frames = pc.Host.Frames();
    for (std::size_t i = fromFrame; i < frames.size(); ++i) {
      if (frames[i].Char(4, 2) != 0xC9) continue;  // the frame's top left corner
      const std::string row = frames[i].RowText(3).substr(6, 13);
      if (rows.empty() || rows.back() != row) rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(InfoWindowTest, ScrollsWithinItsLinesAndGivesTheScreenBackOnEsc) {
  FullSauceRecord record;
  for (int n = 1; n <= 30; ++n) record.Comments.push_back("comment " + std::to_string(n));
  folder.Write("ART.ANS", "art\x1a" + record.Bytes());
  // Something of every cell underneath, to see it all come back.
  uint8_t* video = screen.VideoMemory();
  for (int i = 0; i < 4000; ++i) video[i] = static_cast<uint8_t>(i * 7);
  const std::vector<uint8_t> before(video, video + 4000);
  pc.Console.SetTextAttr(0x4E);
  pc.Host.TypeKey(pc::KeyDown);  // typed for the screen before the window opened

  // 46 lines, 19 rows of them shown: line 27 is the last that can be the
  // first shown.
  TypeKeys({pc::KeyDown, pc::KeyEnd, pc::KeyDown, pc::KeyPgUp, pc::KeyPgUp, pc::KeyUp, pc::KeyPgDn,
            pc::KeyHome, pc::KeyEsc});
  const std::size_t frames = pc.Host.Frames().size();
  window.Show("ART.ANS", false);
  EXPECT_EQ(
      FirstRowsShown(frames),
      (std::vector<std::string>{"Listed as ART", "DOS path: C:\\", "comment 12   ", "Date:     199",
                                "Listed as ART", "comment 4    ", "Listed as ART"}));
  EXPECT_EQ(std::memcmp(screen.VideoMemory(), before.data(), before.size()), 0);
  EXPECT_EQ(pc.Console.TextAttr(), 0x4E);
  EXPECT_FALSE(pc.Console.KeyPressed());
}

TEST_F(InfoWindowTest, GoesOnWithALongLineInTheRowsBelow) {
  const std::string name = std::string(140, 'n') + ".ans";
  folder.Write(name, "art");
  const std::string host = "Host:     " + folder / name;
  pc.Host.TypeKey(pc::KeyEsc, pc.Clock.NowMicros() + 1000);
  const std::size_t frames = pc.Host.Frames().size();
  window.Show(folder.DosPath(pc.Machine, name), false);
  ASSERT_GT(pc.Host.Frames().size(), frames);
  const host::Frame& shown = pc.Host.Frames().back();
  const int hostRows =
      static_cast<int>((host.size() + InfoWindow::TextWidth - 1) / InfoWindow::TextWidth);
  ASSERT_GT(hostRows, 1);
  std::string rows;
  for (int row = 5; row < 5 + hostRows; ++row)
    rows += shown.RowText(row).substr(6, InfoWindow::TextWidth);
  EXPECT_EQ(rows.substr(0, host.size()), host);
  EXPECT_EQ(shown.RowText(5 + hostRows).substr(6, 14), "Size:     3 by");
}

}  // namespace
