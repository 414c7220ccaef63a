#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/ViewerApp.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

// The environment variable set for the life of one test.
class ChosenReading {
 public:
  explicit ChosenReading(const char* value) {
    if (value != nullptr) setenv("TESSERA_ANSI", value, 1);
    else unsetenv("TESSERA_ANSI");
  }
  ~ChosenReading() { unsetenv("TESSERA_ANSI"); }
};

// The first character the view shows of text after an unknown private
// mode: the full reading drops the sequence, the classic one shows "7h".
char FirstCharacterShown(const char* chosen) {
  ChosenReading reading(chosen);
  TestPc pc;
  ViewerApp app{ViewerApp::ForTesting{}};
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
  EXPECT_EQ(FirstCharacterShown(nullptr), '7');
  EXPECT_EQ(FirstCharacterShown("classic"), '7');
  EXPECT_EQ(FirstCharacterShown("something else"), '7');
  EXPECT_EQ(FirstCharacterShown("full"), 'A');
}

}  // namespace
