/*
 * Checks how the browser's file list and its gauge are drawn, by reading characters and attributes
 * back from text-mode video memory. A test fills a scratch folder, ListHere points the browser at
 * the current directory and rescans it, and Draw paints the whole list. Tests that need a
 * particular current row call MakeCurrent between the scan and the draw, because they count
 * entries of the scanned list. The gauge test instead overwrites the index and the count, so it
 * can try positions the small folder could not give.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ViewerApp.h"
#include "images/GaugeStrip.h"
#include "platform/Bios.h"
#include "platform/Crt.h"
#include "platform/Dos.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

using enum BrowserCommand;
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

// The viewer with its browser's list open to the test.
struct PanelApp : ViewerApp {
  PanelApp() : ViewerApp(ForTesting{}) {}
  using FileBrowser::Rescan;
};

uint8_t* Video() { return bios::RealPtr(0xB800, 0); }
// Columns and rows count from 1, and a cell is two bytes, the character and then its attribute.
// Column 5 of row 16 is at (15 * 80 + 4) * 2 = 2408.
uint8_t CharAt(int column, int row) { return Video()[((row - 1) * 80 + column - 1) * 2]; }
uint8_t AttrAt(int column, int row) { return Video()[((row - 1) * 80 + column - 1) * 2 + 1]; }
std::string TextAt(int column, int row, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>(CharAt(column + i, row));
  return text;
}
// A copy of all 80 * 25 cells, 4000 bytes, so later drawing does not change it.
std::vector<uint8_t> Screen() { return {Video(), Video() + 4000}; }

struct ListPanel : testing::Test {
  // Declared before the PC and the program, so it is constructed first and destroyed last.
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  PanelApp app;

  void ListHere() {
    app.PrepareScreen();
    // Bits 0 and 2 stand for drives A and C, so the lists in these tests end with those two
    // entries.
    app.DriveMask = 1 | 4;
    app.Mask = "*.*";
    app.Path = dos::GetDir(0).Str() + "\\";
    app.Rescan();
  }
  // Puts VisibleCursor back to TopEntry first, so that a repeated draw starts from the same entry
  // as the first one.
  void Draw() {
    app.VisibleCursor = app.TopEntry;
    app.DrawList(DrawAll);
  }
  // Counts from 1, with Head as entry 1. The walk does not look for the end of the list, so index
  // must not exceed its length.
  DirEntry* Entry(int index) {
    DirEntry* entry = app.Head;
    for (int i = 1; i < index; ++i) entry = entry->Next;
    return entry;
  }
  // The pointer and the index describe the same entry and have to change together.
  void MakeCurrent(int index) {
    app.CurrentEntry = Entry(index);
    app.CurrentIndex = static_cast<uint16_t>(index);
  }
};

TEST_F(ListPanel, DrawNoneLeavesTheScreenAlone) {
  ListHere();
  Draw();
  const auto before = Screen();
  app.VisibleCursor = app.TopEntry;
  // With another entry current, a redraw would recolour two rows, so an equal screen shows that
  // nothing was painted.
  MakeCurrent(2);
  app.DrawList(DrawNone);
  EXPECT_EQ(Screen(), before);
}

TEST_F(ListPanel, ShowsEachKindOfEntryInItsColumns) {
  folder.Make({"ART.97/", "X.ANS"});
  // The three bytes of art in front put the record at the end of the file instead of at its start.
  folder.Write("S.ANS", "art" + SauceRecord("Dawn over the harbour", "Quill"));
  ListHere();  // parent, ART.97, S.ANS, X.ANS, drive A, drive C
  Draw();
  const std::string blanks50(50, ' ');
  struct Row {
    int Line;
    std::string Name;         // columns 5 to 12
    std::string Ext;          // columns 13 to 16
    std::string Description;  // columns 25 to 74
  };
  // The first entry is on row 15. A description fills 50 columns: 29 for the title, one blank, 20
  // for the author. The 35-character title field is therefore cut to what fits in columns 25 to
  // 53, and the author starts at column 55.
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
  folder.Make({"ONE.TXT"});
  ListHere();  // parent, ONE.TXT, A, C
  MakeCurrent(2);
  const auto before = Screen();
  Draw();
  for (int row = 15; row <= 23; ++row) {
    // Four entries take rows 15 to 18. Entry 2 is current, so row 16 has the highlight colour, and
    // rows 19 to 23 must be blank with attribute 0.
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
  folder.Write("S.ANS", SauceRecord("Title", "Author"));
  ListHere();
  // The file now has both a description and the directory bit, so the row shows which of the two
  // the drawing looks at first.
  Entry(2)->Attr |= dos::Directory;
  Draw();
  EXPECT_EQ(TextAt(25, 16, 9), "Title    ");
  EXPECT_EQ(TextAt(55, 16, 6), "Author");
}

// Each byte of a description is one cell, a control code too.
TEST_F(ListPanel, ControlBytesOfADescriptionStayOnTheirRow) {
  folder.Write("S.ANS", SauceRecord("Line\r\nbreak\a\b", "Tab\nAuthor"));
  ListHere();
  Draw();
  EXPECT_EQ(TextAt(25, 16, 16), "Line\r\nbreak\a\b   ");
  EXPECT_EQ(TextAt(55, 16, 10), "Tab\nAuthor");
  EXPECT_EQ(TextAt(5, 17, 8), "<-= A =-");  // the next row is untouched by the title
  EXPECT_EQ(TextAt(25, 17, 8), "VOLUMINE");
}

TEST_F(ListPanel, GaugeShowsTheStripAroundThePosition) {
  ListHere();
  struct Case {
    uint16_t Index, Count;
    int MarkerRow;
  };
  // 4000 of 5000 checks that the position is worked out beyond 16 bits.
  const Case cases[] = {{1, 10, 16}, {5, 10, 19}, {10, 10, 22},     {3, 3, 22},
                        {2, 3, 20},  {1, 1, 22},  {4000, 5000, 21}, {1, 5000, 16}};
  // The expected rows all equal 16 plus Index * 7 / Count, rounded down and held to at most 6. For
  // 5 of 10 that is 35 / 10 = 3, so row 19.
  for (const Case& c : cases) {
    app.CurrentIndex = c.Index;
    app.EntryCount = c.Count;
    Draw();
    const int k = c.MarkerRow - 16;
    for (int i = 1; i <= 7; ++i) {
      // The seven visible cells are a window that slides along the strip: cells 6 to 12 for k = 0,
      // cells 0 to 6 for k = 6. On the marker row i is k + 1, which gives cell 6 for every k.
      const int cell = i + 5 - k;
      EXPECT_EQ(CharAt(77, 15 + i), images::GaugeStrip[cell * 2]) << c.Index << " of " << c.Count;
      EXPECT_EQ(AttrAt(77, 15 + i), images::GaugeStrip[cell * 2 + 1])
          << c.Index << " of " << c.Count;
    }
    EXPECT_EQ(CharAt(77, c.MarkerRow), 0x08);
    EXPECT_EQ(crt::TextAttr(), images::GaugeStrip[(12 - k) * 2 + 1]);  // the last cell drawn
  }
}

}  // namespace
