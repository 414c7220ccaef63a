#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "images/GaugeStrip.h"
#include "mainscreen/MainScreenParts.h"
#include "pc/Keys.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

using enum DrawMode;

// An art file's metadata record: the 128 bytes at the end of the file.
std::string SauceRecord(std::string_view title, std::string_view author) {
  // The fields take 7 + 35 + 20 = 62 bytes, and zero bytes fill the other 66. The title may have
  // at most 35 characters and the author 20: the subtractions are unsigned, so a longer one would
  // wrap to a huge count and append would throw.
  std::string record = "SAUCE00";
  record += std::string(title).append(35 - title.size(), ' ');
  record += std::string(author).append(20 - author.size(), ' ');
  record.append(128 - record.size(), '\0');
  return record;
}

BrowserEntry Entry(std::string_view name, std::string_view ext, uint16_t attr,
                   std::optional<SauceInfo> description = std::nullopt) {
  return {name, ext, attr, description};
}
const BrowserEntry Parent = Entry("\x1E\x1E UP DI", "R \x1E\x1E", AttrParent);
const BrowserEntry DriveA = Entry("<-= A =-", ">", AttrDrive);
const BrowserEntry DriveC = Entry("<-= C =-", ">", AttrDrive);

struct ListPanel : testing::Test {
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  MainScreenParts app{pc};

  ListPanel() { app.PrepareScreen(); }
  uint8_t* Video() { return pc.Services.Bios().RealPtr(0xB800, 0); }
  uint8_t CharAt(int column, int row) { return Video()[((row - 1) * 80 + column - 1) * 2]; }
  uint8_t AttrAt(int column, int row) { return Video()[((row - 1) * 80 + column - 1) * 2 + 1]; }
  std::string TextAt(int column, int row, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(CharAt(column + i, row));
    return text;
  }
  std::vector<uint8_t> Screen() { return {Video(), Video() + 4000}; }

  // The folder as the browser lists it under "*.*", drawn by the main
  // screen: the Mask menu lists it so, and the Path menu, left at once,
  // ends the browser's loop.
  void ListHere() {
    pc.Host.TypeKey(pc::AltLetter('M'), 100'000);
    pc.Host.TypeKey(pc::KeyEnter, 200'000);
    pc.Host.TypeKey(pc::AltLetter('D'), 300'000);
    pc.Host.TypeKey(pc::KeyEnter, 400'000);
    pc.Host.TypeKey(pc::KeyEsc, 500'000);
    app.Browser.Browse(pc.Services.Dos().GetDir(0).Str());
  }
  void Draw(const std::vector<BrowserEntry>& entries, std::size_t currentRow = 0,
            uint16_t index = 1, uint16_t count = 0, DrawMode mode = DrawAll) {
    const ListWindow window{entries, currentRow, index,
                            count != 0 ? count : static_cast<uint16_t>(entries.size())};
    app.Main.DrawList(window, mode);
  }
};

TEST_F(ListPanel, DrawNoneLeavesTheScreenAlone) {
  const std::vector<BrowserEntry> entries = {Parent, Entry("ONE", ".TXT", 0x20), DriveA};
  Draw(entries);
  const auto before = Screen();
  Draw(entries, 1, 2, 3, DrawNone);
  EXPECT_EQ(Screen(), before);
}

TEST_F(ListPanel, ShowsEachKindOfEntryInItsColumns) {
  folder.Make({"ART.97/", "X.ANS"});
  folder.Write("S.ANS", "art" + SauceRecord("Dawn over the harbour", "Quill"));
  ListHere();  // parent, ART.97, S.ANS, X.ANS, drive A, drive C
  const std::string blanks50(50, ' ');
  struct Row {
    int Line;
    std::string Name;         // columns 5 to 12
    std::string Ext;          // columns 13 to 16
    std::string Description;  // columns 25 to 74
  };
  const Row rows[] = {
      {15, "\x1E\x1E UP DI", "R \x1E\x1E", "DIRECTORY" + std::string(41, ' ')},
      {16, "ART     ", " 97 ", "DIRECTORY" + std::string(41, ' ')},
      {17, "S       ", " ANS",
       "Dawn over the harbour        " + std::string(" ") + "Quill               "},
      {18, "X       ", " ANS", blanks50},
      {19, "<-= A =-", ">   ", "VOLUMINE" + std::string(42, ' ')},
      {20, "<-= C =-", ">   ", "VOLUMINE" + std::string(42, ' ')},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(TextAt(5, row.Line, 8), row.Name) << row.Line;
    EXPECT_EQ(TextAt(13, row.Line, 4), row.Ext) << row.Line;
    EXPECT_EQ(TextAt(25, row.Line, 50), row.Description) << row.Line;
    EXPECT_EQ(TextAt(4, row.Line, 1), " ") << row.Line;
  }
}

TEST_F(ListPanel, ColoursTheCurrentRowAndBlanksTheRowsBelowTheList) {
  const auto before = Screen();
  Draw({Parent, Entry("ONE", ".TXT", 0x20), DriveA, DriveC}, 1, 2);
  for (int row = 15; row <= 23; ++row) {
    const uint8_t expected = row == 16 ? 0x17 : row <= 18 ? 0x09 : 0x00;
    for (int column = 4; column <= 74; ++column) {
      ASSERT_EQ(AttrAt(column, row), expected) << column << "," << row;
      if (row > 18) {
        ASSERT_EQ(CharAt(column, row), ' ') << column << "," << row;
      }
    }
    // Nothing outside the entry columns and the gauge is drawn.
    for (int column : {1, 2, 3, 75, 76, 78, 79, 80}) {
      const std::size_t at = ((row - 1) * 80 + column - 1) * 2;
      EXPECT_EQ(Screen()[at], before[at]) << column << "," << row;
      EXPECT_EQ(Screen()[at + 1], before[at + 1]) << column << "," << row;
    }
  }
}

TEST_F(ListPanel, DescriptionWinsOverTheDirectoryBit) {
  SauceInfo info;  // as records hold them, padded with blanks
  info.Title = "Title" + std::string(24, ' ');
  info.Author = "Author" + std::string(14, ' ');
  Draw({Parent, Entry("S", ".ANS", dos::Directory, info)});
  EXPECT_EQ(TextAt(25, 16, 9), "Title    ");
  EXPECT_EQ(TextAt(55, 16, 6), "Author");
}

// Each byte of a description is one cell, a control code too.
TEST_F(ListPanel, ControlBytesOfADescriptionStayOnTheirRow) {
  folder.Write("S.ANS", SauceRecord("Line\r\nbreak\a\b", "Tab\nAuthor"));
  ListHere();
  EXPECT_EQ(TextAt(25, 16, 16), "Line\r\nbreak\a\b   ");
  EXPECT_EQ(TextAt(55, 16, 10), "Tab\nAuthor");
  EXPECT_EQ(TextAt(5, 17, 8), "<-= A =-");  // the next row is untouched by the title
  EXPECT_EQ(TextAt(25, 17, 8), "VOLUMINE");
}

TEST_F(ListPanel, GaugeShowsTheStripAroundThePosition) {
  struct Case {
    uint16_t Index, Count;
    int MarkerRow;
  };
  // 4000 of 5000 checks that the position is worked out beyond 16 bits.
  const Case cases[] = {{1, 10, 16}, {5, 10, 19}, {10, 10, 22},     {3, 3, 22},
                        {2, 3, 20},  {1, 1, 22},  {4000, 5000, 21}, {1, 5000, 16}};
  for (const Case& c : cases) {
    Draw({Parent}, 0, c.Index, c.Count);
    const int k = c.MarkerRow - 16;
    for (int i = 1; i <= 7; ++i) {
      const int cell = i + 5 - k;
      EXPECT_EQ(CharAt(77, 15 + i), images::GaugeStrip[cell * 2]) << c.Index << " of " << c.Count;
      EXPECT_EQ(AttrAt(77, 15 + i), images::GaugeStrip[cell * 2 + 1])
          << c.Index << " of " << c.Count;
    }
    EXPECT_EQ(CharAt(77, c.MarkerRow), 0x08);
    EXPECT_EQ(pc.Services.Console().TextAttr(), images::GaugeStrip[(12 - k) * 2 + 1])
        << "the last cell drawn";
  }
}

}  // namespace

namespace {

BrowserEntry Named(std::string_view longName) {
  BrowserEntry entry = Entry("UNGENA~1", ".ANS", 0x20);
  entry.LongName = longName;
  return entry;
}

// A long name takes the name and extension columns; one too long keeps its
// start and its end, where names that share an alias differ.
TEST_F(ListPanel, ALongNameFillsTheNameColumnsOrIsCutInTheMiddle) {
  const struct {
    std::string_view Name, Shown;
  } cases[] = {
      {"short.ans", "short.ans          "},
      {"Exactly nineteen ch", "Exactly nineteen ch"},
      {"Ungenannte Skizze Nummer 2.ans",
       "Ungenannte\xAF"
       "er 2.ans"},
  };
  for (const auto& c : cases) {
    Draw({Named(c.Name)});
    EXPECT_EQ(TextAt(5, 15, 20), std::string(c.Shown) + " ") << c.Name;
  }
}

// The bottom row: a message first, then the names left out, then the host path.
TEST_F(ListPanel, TheBottomRowShowsTheMessageTheNamesLeftOutOrTheHostPath) {
  const std::vector<BrowserEntry> entries = {Named("a.ans")};
  ListWindow window{entries, 0, 1, 1};
  window.HostPath = "/home/ann/art";
  app.Main.DrawList(window, DrawAll);
  EXPECT_EQ(TextAt(4, 24, 14), "/home/ann/art ");
  app.Main.ShowMessage("a.ans is no longer there");
  EXPECT_EQ(TextAt(4, 24, 25), "a.ans is no longer there ");
  app.Main.DrawList(window, DrawAll);
  EXPECT_EQ(TextAt(4, 24, 25), "a.ans is no longer there ") << "until the next key";
  pc.Host.TypeKey(pc::KeyDown);
  app.Main.NextCommand();
  EXPECT_EQ(TextAt(4, 24, 14), "/home/ann/art ");
  window.NotListed = 7;
  app.Main.DrawList(window, DrawAll);
  EXPECT_EQ(TextAt(4, 24, 10), "7 more nam");
  // A path longer than the row keeps its end.
  const std::string deep = "/home/ann/" + std::string(60, 'x') + "/the end";
  window.HostPath = deep;
  window.NotListed = 0;
  app.Main.DrawList(window, DrawAll);
  EXPECT_EQ(TextAt(4, 24, 73), "\xAE" + deep.substr(deep.size() - 72));
}

}  // namespace
