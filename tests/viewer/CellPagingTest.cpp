#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ViewTestSupport.h"
#include "pc/Heap.h"
#include "pc/Retrace.h"
#include "platform/Crt.h"
#include "viewer/CellPager.h"
#include "viewer/PaintMode.h"

namespace {

using enum PaintMode;

// Image cell p carries its own position: character p's low byte, attribute
// 80h plus its high bits, so no image cell looks like a blank.
std::vector<uint8_t> NumberedImage(int32_t cells) {
  std::vector<uint8_t> image;
  for (int32_t p = 0; p < cells; ++p) {
    image.push_back(static_cast<uint8_t>(p & 0xFF));
    image.push_back(static_cast<uint8_t>(0x80 | ((p >> 8) & 0x7F)));
  }
  return image;
}
constexpr uint8_t Marker = 0xFE;

struct CellView : ::testing::Test {
  TestPc pc;
  ScreenServices screen{pc.Services};
  ViewerSettings settings;
  std::optional<CellPager> pager;
  int16_t rows = 25;
  int32_t cellCount = 0;
  int16_t lineWidth = 80;

  void Open(int32_t cells, int16_t screenRows = 25, int16_t width = 80) {
    pc.Services.Console().TextMode(crt::CO80);
    rows = screenRows;
    cellCount = cells;
    lineWidth = width;
    WriteCellFile(pc.Dos, NumberedImage(cells));
    pager.emplace(PagerContext{screen, pc.Services.Bios(), pc.Services.Console(), settings, rows},
                  pc.Services.Dos(), cells, width);
  }
  void Close() {
    if (pager) pager->Close();
    pager.reset();
  }
  int32_t Top() const { return pager->TopPosition(); }
  void Step(char key) { Move(*pager, key); }
  const uint8_t* Screen() { return ::Screen(pc); }
  int32_t ImagePosOnScreen(int screenCell) {
    const uint8_t* cell = Screen() + screenCell * 2;
    return ((cell[1] & 0x7F) << 8) | cell[0];
  }
  void Scribble() { std::memset(pc.Services.Bios().RealPtr(0xB800, 0), Marker, 8000); }
  bool Untouched(int screenCell) {
    return Screen()[screenCell * 2] == Marker && Screen()[screenCell * 2 + 1] == Marker;
  }
  // The page from the top on the shown rows, the marker below them.
  void ExpectPageAt(int32_t top, const std::string& where) {
    const int32_t shown = std::min<int32_t>(rows, cellCount / 80);
    for (int i = 0; i < shown * 80; ++i)
      ASSERT_EQ(ImagePosOnScreen(i), top + i) << where << ", screen cell " << i;
    for (int i = shown * 80; i < rows * 80; ++i)
      ASSERT_TRUE(Untouched(i)) << where << ", screen cell " << i;
  }
};

// Each key of the view from given positions; a move that does not act leaves
// TopPos and the screen alone, one that acts repaints the page.
TEST_F(CellView, NavigationStopsAtEveryBound) {
  struct Case {
    const char* what;
    int32_t cells;
    std::string keys;  // as Step takes them
    std::vector<int32_t> topAfterEach;
  };
  const std::string twentySixUps(26, 'U');
  std::vector<int32_t> upsFromOffLine;
  for (int32_t top = 2030 - 80; top >= 30; top -= 80) upsFromOffLine.push_back(top);
  upsFromOffLine.push_back(0);
  std::vector<int32_t> endThenUps{2030};
  endThenUps.insert(endThenUps.end(), upsFromOffLine.begin(), upsFromOffLine.end());

  const Case cases[] = {
      {"shorter than the screen", 800, "DNEUPH", {0, 0, 0, 0, 0, 0}},
      {"fewer than 80 cells", 50, "DNEUPH", {0, 0, 0, 0, 0, 0}},
      {"no cells at all", 0, "DNEUPH", {0, 0, 0, 0, 0, 0}},
      {"exactly one page", 2000, "DNE", {0, 0, 0}},
      {"exactly two pages",
       4000,
       "NNDUDDPEHDD",
       {2000, 2000, 2000, 1920, 2000, 2000, 0, 2000, 0, 80, 160}},
      {"page up past the top goes home", 4000, "NUPUP", {2000, 1920, 0, 0, 0}},
      {"line down never shows a short last line", 4030, "NDDU", {2000, 2000, 2000, 1920}},
      {"page down at the end goes off a line start", 6030, "NNN", {2000, 4000, 4030}},
      {"short last line: End then Up to the top", 4030, "E" + twentySixUps, endThenUps},
      {"line down onto an off-line top", 4030, "EUD", {2030, 1950, 2030}},
  };
  for (const Case& c : cases) {
    Open(c.cells);
    Scribble();
    pager->PaintPage();
    ExpectPageAt(0, std::string(c.what) + ", first page");
    ASSERT_EQ(c.keys.size(), c.topAfterEach.size()) << c.what;
    for (size_t k = 0; k < c.keys.size(); ++k) {
      const std::string where =
          std::string(c.what) + ", key " + std::to_string(k) + " '" + c.keys[k] + "'";
      const int32_t before = Top();
      Scribble();
      Step(c.keys[k]);
      ASSERT_EQ(Top(), c.topAfterEach[k]) << where;
      if (Top() == before) {
        for (int i = 0; i < rows * 80; ++i)
          ASSERT_TRUE(Untouched(i)) << where << ": painted without a move";
      } else {
        ExpectPageAt(Top(), where);
      }
    }
    Close();
  }
}

// The heap holds the image while it fits one block.
TEST_F(CellView, ImagesUpTo32764CellsArePagedFromMemory) {
  const uint64_t usedBefore = pc.Machine.heap().Used();
  Open(32764);
  EXPECT_EQ(pc.Machine.heap().Used() - usedBefore, 2 * 32764u);
  Close();

  // One more cell: every paint reads the cell file.
  Open(32765);
  EXPECT_EQ(pc.Machine.heap().Used(), usedBefore);
  Scribble();
  pager->PaintPage();
  ExpectPageAt(0, "first page from the file");
  pager->GoEnd();
  EXPECT_EQ(Top(), 32765 - 2000);
  ExpectPageAt(32765 - 2000, "last page from the file");
  pager->LineUp();
  ExpectPageAt(32765 - 2080, "a line up from the file");
}

TEST_F(CellView, LineMovesRepaintTheWholePageAfterARetrace) {
  Open(80 * 60, 50);
  pager->PaintPage();
  // The copy waits for the start of a retrace: bit 3 of the status port has
  // just come on when the page is there.
  pager->LineDown();
  EXPECT_TRUE(pc::retrace::InRetrace(pc.Clock.NowMicros()));
  ExpectPageAt(80, "after a line down on 50 rows");
  pager->LineUp();
  ExpectPageAt(0, "after a line up on 50 rows");
}

// The emulated line: the screen goes black, then every cell waits for its
// slot of 8 bits at the line speed and is stored after its wait. The slots
// are exact fractions of a millisecond, counted from the start of the paint.
// Every frame shown meanwhile holds exactly the cells whose slot has come.
struct PacedPaint {
  uint16_t speed;
  PaintMode mode;
};

std::string PacedPaintName(const ::testing::TestParamInfo<PacedPaint>& info) {
  static const char* const modes[] = {"WholePage", "NewTopLine", "NewBottomLine"};
  return std::to_string(info.param.speed) + "_" + modes[static_cast<uint16_t>(info.param.mode)];
}

class EmulatedPaint : public CellView, public ::testing::WithParamInterface<PacedPaint> {};

TEST_P(EmulatedPaint, WaitsBeforeEachCellAtTheExactLineRate) {
  const auto [speed, mode] = GetParam();
  Open(80 * 40);
  pager->PaintPage();  // the page the line moves start from, unpaced
  settings.Speed = speed;
  int32_t newTop = 0;
  int firstScreenCell = 0, cells = 2000;
  if (mode == NewBottomLine) {
    newTop = 80;
    firstScreenCell = 24 * 80;
    cells = 80;
  } else if (mode == NewTopLine) {
    settings.Speed = 0;
    pager->LineDown();
    pager->LineDown();  // the page at line 2
    settings.Speed = speed;
    newTop = 80;
    cells = 80;
  }
  const std::vector<uint8_t> before(Screen(), Screen() + 4000);
  const size_t framesBefore = pc.Host.Frames().size();
  const uint64_t start = pc.Clock.NowMicros();
  // Each mode is what a move paints: the page anew, a line up, a line down.
  if (mode == WholePage) pager->PaintPage();
  if (mode == NewTopLine) pager->LineUp();
  if (mode == NewBottomLine) pager->LineDown();
  ASSERT_EQ(Top(), newTop);
  const uint64_t end = pc.Clock.NowMicros();

  auto slot = [&](uint64_t n) { return start + n * 8'000'000 / speed; };
  EXPECT_EQ(end, slot(cells)) << "the last cell is stored at its slot and nothing waits after it";

  // The rows that are not painted: black for a whole page, the old page
  // moved by a line for the line modes.
  auto expectedUnpainted = [&](int screenCell, uint8_t* cell) {
    if (mode == WholePage) {
      cell[0] = ' ';
      cell[1] = 0x00;
    } else if (screenCell >= firstScreenCell && screenCell < firstScreenCell + 80) {
      cell[0] = ' ';
      cell[1] = 0x00;  // the blank line the scroll let in
    } else {
      const int from = mode == NewBottomLine ? screenCell + 80 : screenCell - 80;
      std::memcpy(cell, before.data() + from * 2, 2);
    }
  };
  size_t pacedFrames = 0;
  for (size_t f = framesBefore; f < pc.Host.Frames().size(); ++f) {
    const host::Frame& frame = pc.Host.Frames()[f];
    if (frame.AtMicros < start || frame.AtMicros >= end) continue;
    ++pacedFrames;
    uint64_t due = 0;  // cells whose slot has come by the frame's time
    while (due < static_cast<uint64_t>(cells) && slot(due + 1) <= frame.AtMicros) ++due;
    for (int i = 0; i < 25 * 80; ++i) {
      uint8_t expected[2];
      const int painted = i - firstScreenCell;
      if (painted >= 0 && painted < static_cast<int>(due)) {
        const int32_t p = newTop + (mode == NewBottomLine ? 24 * 80 : 0) + painted;
        expected[0] = static_cast<uint8_t>(p & 0xFF);
        expected[1] = static_cast<uint8_t>(0x80 | ((p >> 8) & 0x7F));
      } else {
        expectedUnpainted(i, expected);
      }
      ASSERT_EQ(frame.Cells[i * 2], expected[0])
          << "frame at " << frame.AtMicros - start << " us, cell " << i;
      ASSERT_EQ(frame.Cells[i * 2 + 1], expected[1])
          << "frame at " << frame.AtMicros - start << " us, cell " << i;
    }
  }
  EXPECT_GT(pacedFrames, 0u) << "the screen is shown while the cells come in";
  ExpectPageAt(newTop, "after the paced paint");
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, EmulatedPaint,
    ::testing::Values(PacedPaint{2400, WholePage}, PacedPaint{33600, WholePage},
                      PacedPaint{4800, NewBottomLine}, PacedPaint{9600, NewTopLine},
                      PacedPaint{14400, NewBottomLine}, PacedPaint{28800, WholePage}),
    PacedPaintName);

// A picture of another width than the screen's: each row shows one of its
// lines from LeftColumn on, and a narrow one leaves the rest of the row
// black. The image's cells carry their positions, so every screen cell tells
// which image cell it shows.
struct WidePicture : CellView {
  void OpenWide(int16_t width, int32_t lines) { Open(width * lines, 25, width); }
  void ExpectWindowAt(int32_t top, int16_t left, const std::string& where) {
    const int32_t shownRows = std::min<int32_t>(rows, cellCount / lineWidth);
    const int shown = std::min(80, lineWidth - left);
    for (int row = 0; row < shownRows; ++row) {
      for (int column = 0; column < 80; ++column) {
        const int i = row * 80 + column;
        if (column < shown) {
          // The positions wrap at 15 bits in the image's cells.
          ASSERT_EQ(ImagePosOnScreen(i), (top + row * lineWidth + left + column) & 0x7FFF)
              << where << ", row " << row << " column " << column;
        } else {
          ASSERT_EQ(Screen()[i * 2], ' ') << where << ", row " << row << " column " << column;
          ASSERT_EQ(Screen()[i * 2 + 1], 0x00) << where << ", row " << row << " column " << column;
        }
      }
    }
    for (int i = shownRows * 80; i < rows * 80; ++i)
      ASSERT_TRUE(Untouched(i)) << where << ", screen cell " << i;
  }
};

TEST_F(WidePicture, RowsShowLinesOfThePicturesWidthAndPanByEightColumns) {
  struct Case {
    const char* what;
    int16_t width;
    int32_t lines;
    std::string keys;  // as Step takes them
    std::vector<int32_t> topAfterEach;
    std::vector<int16_t> leftAfterEach;
  };
  const Case cases[] = {
      {"narrow, no pan", 40, 30, "RDLEH", {0, 40, 40, 200, 0}, {0, 0, 0, 0, 0}},
      {"just wider than the screen", 84, 10, "RRLL", {0, 0, 0, 0}, {4, 4, 0, 0}},
      {"132 columns to the last and back",
       132,
       60,
       "RRRRRRRRDELLLLLLLH",
       {0, 0, 0, 0, 0, 0, 0, 0, 132, 35 * 132, 4620, 4620, 4620, 4620, 4620, 4620, 4620, 0},
       {8, 16, 24, 32, 40, 48, 52, 52, 52, 52, 44, 36, 28, 20, 12, 4, 0, 0}},
      {"160 columns, paged from the cell file",
       160,
       300,
       "RNRELP",
       {0, 2000 * 2, 4000, 275 * 160, 44000, 275 * 160 - 4000},
       {8, 8, 16, 16, 8, 8}},
  };
  for (const Case& c : cases) {
    OpenWide(c.width, c.lines);
    Scribble();
    pager->PaintPage();
    ExpectWindowAt(0, 0, std::string(c.what) + ", first page");
    for (size_t k = 0; k < c.keys.size(); ++k) {
      const std::string where =
          std::string(c.what) + ", key " + std::to_string(k) + " '" + c.keys[k] + "'";
      const int32_t topBefore = Top();
      const int16_t leftBefore = pager->LeftColumn();
      Scribble();
      Step(c.keys[k]);
      ASSERT_EQ(Top(), c.topAfterEach[k]) << where;
      ASSERT_EQ(pager->LeftColumn(), c.leftAfterEach[k]) << where;
      if (Top() == topBefore && pager->LeftColumn() == leftBefore) {
        for (int i = 0; i < rows * 80; ++i)
          ASSERT_TRUE(Untouched(i)) << where << ": painted without a move";
      } else {
        ExpectWindowAt(Top(), pager->LeftColumn(), where);
      }
    }
    Close();
  }
}

// At the line's speed a pan repaints the page cell by cell, and only the
// cells the picture shows take time: a narrow picture's rows are paced for
// its own width.
TEST_F(WidePicture, EmulatedPaintsPaceOnlyTheShownCells) {
  struct Case {
    int16_t width;
    char step;  // R a pan, D a line down
    uint64_t pacedCells;
  };
  for (const Case c : {Case{132, 'R', 2000}, Case{160, 'D', 80}, Case{40, 'D', 40}}) {
    OpenWide(c.width, 40);
    pager->PaintPage();
    settings.Speed = 2400;
    const uint64_t start = pc.Clock.NowMicros();
    c.step == 'R' ? pager->PanRight() : pager->LineDown();
    EXPECT_EQ(pc.Clock.NowMicros() - start, c.pacedCells * 8'000'000 / 2400) << c.width;
    ExpectWindowAt(Top(), pager->LeftColumn(), "width " + std::to_string(c.width));
    settings.Speed = 0;
    Close();
  }
}

}  // namespace
