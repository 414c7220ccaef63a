// The keys that arrange the list on the main screen: letters and digits for
// the type-ahead, F3 and Shift-F3 for the order, / for the search field;
// and the notes the list panel shows for them, gone when nothing is set.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "images/MainScreenImage.h"
#include "mainscreen/MainScreenParts.h"
#include "pc/Keys.h"
#include "recognize/SauceRecord.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

constexpr pc::KeyInfo ShiftF3 = pc::ExtendedKey(0x56);

// A key and how long after the one before it is typed.
struct Typed {
  pc::KeyInfo Key;
  uint64_t AfterMicros = 100'000;
};
Typed Char(char c, uint64_t after = 100'000) { return {*pc::KeyForCharacter(c), after}; }

struct Case {
  std::string What;
  std::vector<Typed> Keys;
  std::string Note;   // row 14 from column 4 to 76, empty for the screen's own cells
  std::string Bar;    // the name under the bar
  std::string First;  // the name on the first file row, row 16
};

// Parent, APPLE, BLACK, BLUE, drives A and C; the authors order them
// BLACK, BLUE, APPLE.
struct Arranged {
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  MainScreenParts app{pc};

  Arranged() {
    folder.Write("APPLE.ANS", "x" + SauceRecord("Red fruit", "zed"));
    folder.Write("BLACK.ANS", "x" + SauceRecord("Night", "ann"));
    folder.Write("BLUE.ANS", "x" + SauceRecord("Sky", "bob"));
    app.PrepareScreen();
  }
  const uint8_t* Video() { return pc.Services.Bios().RealPtr(0xB800, 0); }
  std::string Text(int column, int row, int length) {
    std::string text;
    for (int i = 0; i < length; ++i)
      text += static_cast<char>(Video()[((row - 1) * 80 + column - 1 + i) * 2]);
    return text;
  }
  bool RowIsTheImages(int row) {
    const std::size_t at = static_cast<std::size_t>(row - 1) * 160;
    return std::equal(Video() + at, Video() + at + 160,
                      images::MainScreenImage.begin() + static_cast<std::ptrdiff_t>(at));
  }
  std::string Bar() {
    for (int row = 15; row <= 23; ++row)
      if (Video()[((row - 1) * 80 + 4) * 2 + 1] == 0x17) return Text(5, row, 8);
    return "";
  }
  // Types the keys into a list of the folder, then leaves it by the Path menu.
  void Run(const std::vector<Typed>& keys) {
    uint64_t at = 0;
    for (const Typed& typed : keys) pc.Host.TypeKey(typed.Key, at += typed.AfterMicros);
    pc.Host.TypeKey(pc::AltLetter('D'), at += 100'000);
    pc.Host.TypeKey(pc::KeyEnter, at += 100'000);
    pc.Host.TypeKey(pc::KeyEsc, at + 100'000);
    app.Browser.Browse(pc.Services.Dos().GetDir(0).Str());
  }
};

TEST(ListKeys, TypeAheadOrderAndFilterWithTheirNotes) {
  const Case cases[] = {
      {"a letter", {Char('b')}, "", "BLACK   ", "APPLE   "},
      {"letters in quick succession",
       {Char('b'), Char('L'), Char('u')},
       "",
       "BLUE    ",
       "APPLE   "},
      {"a pause starts anew, from the next",
       {Char('b'), Char('b', 1'500'000)},
       "",
       "BLUE    ",
       "APPLE   "},
      {"within a second goes on",
       {Char('b'), Char('l', 900'000), Char('u', 900'000)},
       "",
       "BLUE    ",
       "APPLE   "},
      {"by the title", {Char('s')}, "", "BLUE    ", "APPLE   "},
      {"a digit that starts nothing", {Char('7')}, "", "\x1E\x1E UP DI", "APPLE   "},
      {"by author",
       {{pc::FunctionKey(3)}, {pc::FunctionKey(3)}},
       std::string(60, ' ') + "Order: author",
       "\x1E\x1E UP DI",
       "BLACK   "},
      {"by author, turned round",
       {{pc::FunctionKey(3)}, {pc::FunctionKey(3)}, {ShiftF3}},
       std::string(50, ' ') + "Order: author, reversed",
       "\x1E\x1E UP DI",
       "APPLE   "},
      {"turned round twice", {{ShiftF3}, {ShiftF3}}, "", "\x1E\x1E UP DI", "APPLE   "},
      {"the whole cycle", std::vector<Typed>(6, {pc::FunctionKey(3)}), "", "\x1E\x1E UP DI",
       "APPLE   "},
      {"the bar stays on its entry in another order",
       {Char('b'), {pc::FunctionKey(3)}, {pc::FunctionKey(3)}},
       std::string(60, ' ') + "Order: author",
       "BLACK   ",
       "BLACK   "},
      {"and while a filter shows it",
       {Char('b'), Char('l'), Char('u'), Char('/'), Char('l'), {pc::KeyEnter}},
       "Find: l" + std::string(66, ' '),
       "BLUE    ",
       "APPLE   "},
      {"but not when the filter hides it",
       {Char('b'), Char('l'), Char('u'), Char('/'), Char('c'), Char('k'), {pc::KeyEnter}},
       "Find: ck" + std::string(65, ' '),
       "\x1E\x1E UP DI",
       "BLACK   "},
      {"a filter kept",
       {Char('/'), Char('l'), Char('U'), {pc::KeyEnter}},
       "Find: lU" + std::string(65, ' '),
       "\x1E\x1E UP DI",
       "BLUE    "},
      {"a filter corrected",
       {Char('/'), Char('x'), {pc::KeyBackspace}, Char('k'), {pc::KeyEnter}},
       "Find: k" + std::string(66, ' '),
       "\x1E\x1E UP DI",
       "BLACK   "},
      {"a filter by the author",
       {Char('/'), Char('z'), Char('e'), {pc::KeyEnter}},
       "Find: ze" + std::string(65, ' '),
       "\x1E\x1E UP DI",
       "APPLE   "},
      {"a filter cleared", {Char('/'), Char('l'), {pc::KeyEsc}}, "", "\x1E\x1E UP DI", "APPLE   "},
      {"letters in the field are no type-ahead",
       {Char('/'), Char('b'), {pc::KeyEsc}},
       "",
       "\x1E\x1E UP DI",
       "APPLE   "},
  };
  for (const Case& c : cases) {
    Arranged screen;
    screen.Run(c.Keys);
    if (c.Note.empty())
      EXPECT_TRUE(screen.RowIsTheImages(14)) << c.What << ": " << screen.Text(4, 14, 73);
    else EXPECT_EQ(screen.Text(4, 14, 73), c.Note) << c.What;
    EXPECT_TRUE(screen.RowIsTheImages(24)) << c.What;
    EXPECT_EQ(screen.Bar(), c.Bar) << c.What;
    EXPECT_EQ(screen.Text(5, 16, 8), c.First) << c.What;
  }
}

}  // namespace

namespace {

// Each note in its place, right-aligned for the order, and every one gone
// with the main screen's own cells back once nothing is set.
TEST(ListKeys, NotesShowWhatIsSetAndLeaveTheScreenAsDrawnOtherwise) {
  Arranged screen;
  const BrowserEntry drive{"<-= A =-", ">", AttrDrive, std::nullopt};
  ListWindow window{std::span(&drive, 1), 0, 1, 1};
  window.Order = SortKey::Size;
  window.Reversed = true;
  window.Filter = "crew";
  window.NotListed = 70'123;
  screen.app.Main.DrawList(window, DrawMode::DrawAll);
  EXPECT_EQ(screen.Text(4, 14, 73), "Find: crew" + std::string(42, ' ') + "Order: size, reversed");
  EXPECT_EQ(screen.Text(4, 24, 73),
            "70123 more names not listed: memory is full" + std::string(30, ' '));
  EXPECT_EQ(screen.Video()[(13 * 80 + 3) * 2 + 1], 0x0E);

  screen.app.Main.DrawList(ListWindow{std::span(&drive, 1), 0, 1, 1}, DrawMode::DrawAll);
  EXPECT_TRUE(screen.RowIsTheImages(14));
  EXPECT_TRUE(screen.RowIsTheImages(24));
}

}  // namespace
