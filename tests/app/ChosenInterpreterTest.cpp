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
  app.Screen.SaveScreen();
  app.View.IsAnsi = true;
  app.View.OpenView(folder.DosFile("ART.ANS", "\x1b[?7hAB"));
  uint8_t first[2] = {};
  app.View.FetchCells(0, 1, first);
  app.View.CloseView();
  return static_cast<char>(first[0]);
}

TEST(ChosenInterpreter, IsClassicUnlessFullIsAskedFor) {
  EXPECT_EQ(FirstCharacterShown(std::nullopt), '7');
  EXPECT_EQ(FirstCharacterShown(cli::InterpreterChoice::Classic), '7');
  EXPECT_EQ(FirstCharacterShown(cli::InterpreterChoice::Full), 'A');
}

}  // namespace
