#include <optional>

#include <gtest/gtest.h>

#include "app/ViewerApp.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

// The first character the view shows of text after an unknown private
// mode: the full reading drops the sequence, the classic one shows "7h".
char FirstCharacterShown(std::optional<cli::InterpreterChoice> chosen) {
  TestPc pc;
  cli::StartSettings start;
  start.Ansi = chosen;
  ViewerApp app{ViewerApp::ForTesting{}, start};
  ScratchFolder folder;
  app.PrepareScreen();
  pc.Host.PressKey(0x01, 0x1B, 0, 100'000);  // Esc ends the view
  pc.Host.ReleaseKey(0x01, 200'000);
  app.View.ViewFile(folder.DosFile("ART.ANS", "\x1b[?7hAB"), true);
  char first = 0;
  for (const host::Frame& frame : pc.Host.Frames())
    if (frame.AtMicros < 100'000) first = static_cast<char>(frame.Char(0, 0));
  return first;
}

TEST(ChosenInterpreter, IsClassicUnlessFullIsAskedFor) {
  EXPECT_EQ(FirstCharacterShown(std::nullopt), '7');
  EXPECT_EQ(FirstCharacterShown(cli::InterpreterChoice::Classic), '7');
  EXPECT_EQ(FirstCharacterShown(cli::InterpreterChoice::Full), 'A');
}

}  // namespace
