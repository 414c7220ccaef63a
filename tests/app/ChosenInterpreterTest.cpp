#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/ViewerApp.h"
#include "pc/Keys.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

// The text of a row the view shows of a piece, opened first, before any
// list.
std::string RowShown(std::optional<cli::InterpreterChoice> chosen, std::string_view piece,
                     int row) {
  ScratchFolder folder;
  folder.Write("ART.ANS", piece);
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
  std::string shown;
  for (const host::Frame& frame : pc.Host.Frames())
    if (frame.AtMicros < leaving) shown = frame.RowText(row);
  return shown;
}

// Art that starts with an unknown private mode: the full reading drops the
// sequence, the classic one shows "7h".
char FirstCharacterShown(std::optional<cli::InterpreterChoice> chosen) {
  return RowShown(chosen, "\x1b[?7hAB", 0).at(0);
}

TEST(ChosenInterpreter, IsClassicUnlessFullIsAskedFor) {
  EXPECT_EQ(FirstCharacterShown(std::nullopt), '7');
  EXPECT_EQ(FirstCharacterShown(cli::InterpreterChoice::Classic), '7');
  EXPECT_EQ(FirstCharacterShown(cli::InterpreterChoice::Full), 'A');
}

// The full reading lays a text out as the PC's screen did, a long line
// going on in the next row; the classic text view keeps it to one row.
TEST(ChosenInterpreter, TheFullReadingWrapsTexts) {
  const std::string text = std::string(80, 'x') + "yz\r\nnext";
  EXPECT_EQ(RowShown(cli::InterpreterChoice::Full, text, 1).substr(0, 4), "yz  ");
  EXPECT_EQ(RowShown(std::nullopt, text, 1).substr(0, 4), "next");
}

}  // namespace
