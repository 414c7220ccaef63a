#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mainscreen/MainScreenParts.h"
#include "pc/Keys.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

struct InfoKey : testing::Test {
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  MainScreenParts app{pc};

  InfoKey() {
    app.PrepareScreen();
    folder.Write("ART.ANS", "art");
    folder.Folder("PACK");
  }
  std::vector<uint8_t> Screen() const {
    const uint8_t* video = app.Screen.VideoMemory();
    return {video, video + 4000};
  }
  // F2 then Esc on the list drawn with the entry at `current` as the current
  // one: the first line the window showed, if it opened.
  std::string InfoShownOn(std::size_t current) {
    const std::vector<BrowserEntry> entries = {{"\x1E\x1E UP DI", "R \x1E\x1E", AttrParent, {}},
                                               {"PACK", "", dos::Directory, {}},
                                               {"ART", ".ANS", 0, {}},
                                               {"<-= C =-", ">", AttrDrive, {}}};
    app.Main.DrawList({entries, current, static_cast<uint16_t>(current + 1), 4}, DrawMode::DrawAll);
    const std::vector<uint8_t> before = Screen();
    const std::size_t frames = pc.Host.Frames().size();
    pc.Host.TypeKey(pc::FunctionKey(2), pc.Clock.NowMicros());
    pc.Clock.Advance(2000);  // the key is there when the main screen looks
    pc.Host.TypeKey(pc::KeyEsc, pc.Clock.NowMicros() + 1000);
    EXPECT_EQ(app.Main.NextCommand().Command, BrowserCommand::CmdNone);
    EXPECT_EQ(Screen(), before);
    // Where no window took the Esc, it must not reach the next case.
    pc.Clock.Advance(2000);
    while (pc.Console.KeyPressed()) pc.Console.ReadKey();
    for (std::size_t i = frames; i < pc.Host.Frames().size(); ++i) {
      const std::string row = pc.Host.Frames()[i].RowText(3);
      if (row.find("Listed as") != std::string::npos) return row.substr(6, 30);
    }
    return {};
  }
};

TEST_F(InfoKey, OpensOnTheCurrentFileOrFolderButNotOnParentOrDrive) {
  EXPECT_EQ(InfoShownOn(2), "Listed as ART.ANS             ");
  EXPECT_EQ(InfoShownOn(1), "Listed as PACK, a folder      ");
  EXPECT_EQ(InfoShownOn(0), "");
  EXPECT_EQ(InfoShownOn(3), "");
}

}  // namespace
