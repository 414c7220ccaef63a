#include <optional>

#include <gtest/gtest.h>

#include "app/ViewerApp.h"
#include "pc/Keys.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

// The first character the view shows of art that starts with an unknown
// private mode: the full reading drops the sequence, the classic one shows
// "7h". The piece is opened first, before any list.
char FirstCharacterShown(std::optional<cli::InterpreterChoice> chosen) {
  ScratchFolder folder;
  folder.Write("ART.ANS", "\x1b[?7hAB");
  TestPc pc;
  const uint64_t leaving = 200'000;
  pc.Host.TypeKey(pc::KeyEsc, leaving);
  pc.Host.TypeKey(pc::AltLetter('X'), leaving + 100'000);
  pc.Host.TypeKey(pc::KeyEnter, leaving + 200'000);
  pc.Host.TypeKey(pc::KeyEsc, leaving + 300'000);
  cli::StartSettings start;
  start.Ansi = chosen;
  ViewerApp app(pc.Machine, start);
  app.Run((folder.Root() / "ART.ANS").string());
  char shown = 0;
  for (const host::Frame& frame : pc.Host.Frames())
    if (frame.AtMicros < leaving) shown = frame.RowText(0).at(0);
  return shown;
}

TEST(ChosenInterpreter, IsClassicUnlessFullIsAskedFor) {
  EXPECT_EQ(FirstCharacterShown(std::nullopt), '7');
  EXPECT_EQ(FirstCharacterShown(cli::InterpreterChoice::Classic), '7');
  EXPECT_EQ(FirstCharacterShown(cli::InterpreterChoice::Full), 'A');
}

}  // namespace
