#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ViewTestSupport.h"
#include "pc/Heap.h"
#include "pc/Retrace.h"
#include "viewer/TextPager.h"
#include "viewer/ViewLeftEarly.h"

namespace {

struct TextView : ::testing::Test {
  TestPc pc;
  ScreenServices screen{pc.Services};
  ViewerSettings settings;
  ScratchFolder folder;
  std::optional<TextPager> pager;
  int16_t rows = 25;

  // The pager of a text, its first page painted on a cleared screen of 25
  // or 50 rows, as the view opens it.
  void OpenFile(std::string_view path, int16_t screenRows = 25) {
    crt::Console& console = pc.Services.Console();
    console.TextMode(screenRows == 50 ? crt::CO80 + crt::Font8x8 : crt::CO80);
    rows = screenRows;
    screen.SetColors(15, 0);
    console.ClrScr();
    pager.emplace(PagerContext{screen, pc.Services.Bios(), console, settings, rows},
                  pc.Services.Dos(), path, [] { return false; });
    pager->PaintPage();
  }
  void Open(std::string_view bytes, int16_t screenRows = 25) {
    OpenFile(folder.DosFile(pc.Machine, "TEXT.TXT", bytes), screenRows);
  }
  void Close() {
    if (pager) pager->Close();
    pager.reset();
  }
  // The line searches of a text on their own.
  TextLines LinesOf(std::string_view bytes) {
    return {pc.Services.Dos(), folder.DosFile(pc.Machine, "LINES.TXT", bytes),
            [] { return false; }};
  }
  std::string Row(int row) { return ScreenRowText(pc, row); }
  std::vector<std::string> Rows() {
    std::vector<std::string> shown;
    for (int r = 0; r < rows; ++r) shown.push_back(Row(r));
    return shown;
  }
  static std::vector<std::string> Expected(std::vector<std::string> shown, int rows = 25) {
    shown.resize(rows);
    return shown;
  }
};

std::vector<int32_t> StartsForward(TextLines& lines) {
  std::vector<int32_t> forward;
  for (int32_t p = 0; p < lines.Length(); p = lines.NextLineStart(p)) forward.push_back(p);
  return forward;
}
std::vector<int32_t> StartsBackward(TextLines& lines) {
  std::vector<int32_t> backward;
  for (int32_t p = lines.Length(); p > 0;) backward.push_back(p = lines.PrevLineStart(p));
  std::reverse(backward.begin(), backward.end());
  return backward;
}

// The three kinds of line end, and files that start or end with one. Walking
// down and back up through the lines visits the same line starts.
TEST_F(TextView, LineEndsSplitTheTextTheSameWayInBothDirections) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<int32_t> lineStarts;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"CR LF", "A\r\nB", {0, 3}, {"A", "B"}},
      {"two CRs", "A\r\rB", {0, 2, 3}, {"A", "", "B"}},
      {"two LFs", "A\n\nB", {0, 2, 3}, {"A", "", "B"}},
      {"LF then CR", "A\n\rB", {0, 2, 3}, {"A", "", "B"}},
      {"a leading lone LF", "\nA", {0, 1}, {"", "A"}},
      {"ending in CR LF", "A\r\nB\r\n", {0, 3}, {"A", "B"}},
      {"no line end at all", "ABC", {0}, {"ABC"}},
  };
  for (const Case& c : cases) {
    TextLines lines = LinesOf(c.bytes);
    EXPECT_EQ(StartsForward(lines), c.lineStarts) << c.what;
    EXPECT_EQ(StartsBackward(lines), c.lineStarts) << c.what;
    Open(c.bytes);
    EXPECT_EQ(Rows(), Expected(c.shown)) << c.what;
    EXPECT_TRUE(pager->AtEnd()) << c.what << ": the text ends above the last row";
    Close();

    // Repeated past a screen: LineDown to the end and LineUp back, each
    // line move showing the page from its new first line.
    std::string many;
    std::vector<std::string> manyLines;
    for (int i = 0; i < 20; ++i) {
      many += c.bytes + (c.bytes.back() == '\n' ? "" : "\r\n");
      manyLines.insert(manyLines.end(), c.shown.begin(), c.shown.end());
    }
    auto pageFrom = [&](std::size_t first) {
      return std::vector<std::string>(manyLines.begin() + static_cast<std::ptrdiff_t>(first),
                                      manyLines.begin() + static_cast<std::ptrdiff_t>(first + 25));
    };
    Open(many);
    std::size_t first = 0;
    while (!pager->AtEnd()) {
      pager->LineDown();
      ASSERT_EQ(Rows(), pageFrom(++first)) << c.what << ", down to line " << first;
    }
    EXPECT_EQ(std::max<std::size_t>(first + 25, manyLines.size()), first + 25)
        << c.what << ": the last line is on the last row";
    while (pager->TopPosition() > 0) {
      pager->LineUp();
      ASSERT_EQ(Rows(), pageFrom(--first)) << c.what << ", up to line " << first;
    }
    EXPECT_EQ(first, 0u) << c.what;
    Close();
  }
}

TEST_F(TextView, TabsReachTheNextStopOfEightColumns) {
  struct Case {
    std::string line;
    std::string shown;
  };
  const std::string seventyNine(79, 'x');
  const Case cases[] = {
      {"\tX", std::string(8, ' ') + "X"},                       // column 1: 8 blanks
      {"1234567\tX", "1234567 X"},                              // column 8: 1 blank
      {"12345678\tX", "12345678" + std::string(8, ' ') + "X"},  // column 9: 8 blanks
      {seventyNine + "\tX", seventyNine},  // column 80: 1 blank, then the row is full
  };
  for (const Case& c : cases) {
    Open(c.line + "\r\nNEXT");
    EXPECT_EQ(Row(0), c.shown) << c.line;
    EXPECT_EQ(Row(1), "NEXT") << c.line;
    Close();
  }
}

TEST_F(TextView, LongLinesAreCutAtColumn80) {
  std::string hundred;
  for (int i = 0; i < 10; ++i) hundred += "0123456789";
  Open(hundred + "\r\nNEXT\r\n");
  EXPECT_EQ(Row(0), hundred.substr(0, 80));
  EXPECT_EQ(Row(1), "NEXT");
}

TEST_F(TextView, TextIsWhiteOnBlackWithLineEndsAsBlanks) {
  // Rows below the text, and the rest of each row, are cleared in the same
  // attribute; control codes other than TAB, CR and LF show as glyphs.
  Open(
      "A\x01\x1B"
      "B\r\n");
  for (int cell = 0; cell < 25 * 80; ++cell)
    ASSERT_EQ(Screen(pc)[cell * 2 + 1], 0x0F) << "cell " << cell;
  EXPECT_EQ(Row(0),
            "A\x01\x1B"
            "B");
}

TEST_F(TextView, PageDownStopsAtTheLastPage) {
  Open(NumberedText(1, 30));
  pager->PageDown();
  EXPECT_TRUE(pager->AtEnd());
  EXPECT_EQ(Row(0), "L06");
  EXPECT_EQ(Row(24), "L30");
  pager->LineDown();
  EXPECT_EQ(Row(0), "L06") << "no line below the last page";

  // Back to the top, the bottom is found again from there.
  pager->PageUp();
  EXPECT_EQ(Row(0), "L01");
  pager->LineDown();
  EXPECT_EQ(Row(0), "L02");
  EXPECT_EQ(Row(24), "L26");
  pager->GoEnd();
  EXPECT_EQ(Row(0), "L06");
  EXPECT_EQ(Row(24), "L30");
  pager->GoHome();
  EXPECT_EQ(Row(0), "L01");
  pager->LineDown();
  EXPECT_EQ(Row(24), "L26");
}

TEST_F(TextView, PagesOfALongTextFollowEachOther) {
  Open(NumberedText(1, 99), 50);
  pager->PageDown();
  EXPECT_EQ(Row(0), "L50") << "a whole page down would pass the last page";
  EXPECT_EQ(Row(49), "L99") << "no empty line after the last line end";
  pager->PageUp();
  EXPECT_EQ(Row(0), "L01");
  pager->LineDown();
  pager->LineDown();
  pager->LineUp();
  EXPECT_EQ(Row(0), "L02");
  EXPECT_EQ(Row(49), "L51");
}

// A missing file was never opened, so there is nothing to close: closing it
// would stop the program.
TEST_F(TextView, EmptyOrMissingFilesShowAnEmptyPageThatDoesNotMove) {
  for (const bool missing : {false, true}) {
    OpenFile(missing ? folder.DosPath(pc.Machine, "NONE.TXT")
                     : folder.DosFile(pc.Machine, "EMPTY.TXT", ""));
    EXPECT_TRUE(pager->AtEnd());
    for (int r = 0; r < 25; ++r) EXPECT_EQ(Row(r), "");
    pager->PageDown();
    pager->GoEnd();
    pager->LineDown();
    EXPECT_EQ(pager->TopPosition(), 0);
    for (int r = 0; r < 25; ++r) EXPECT_EQ(Row(r), "");
    EXPECT_NO_THROW(Close());
  }
}

TEST_F(TextView, AReadOnlyFileOpens) {
  const std::string path = folder.DosFile(pc.Machine, "LOCKED.TXT", "Read me\r\n");
  std::filesystem::permissions(folder / "LOCKED.TXT", std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::others_read);
  OpenFile(path);
  EXPECT_EQ(Row(0), "Read me");
  EXPECT_EQ(pc.Services.Dos().FileMode(), 2) << "the standard open mode is back";
}

TEST_F(TextView, TheWindowMovesByWholeWindows) {
  std::string bytes(65529, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 26);
  TextWindow window(pc.Services.Dos(), folder.DosFile(pc.Machine, "TEXT.TXT", bytes));
  EXPECT_EQ(window.Size(), 65528);
  EXPECT_EQ(window.ByteAt(3), 'a' + 3 % 26);
  EXPECT_EQ(window.Start(), 0);
  EXPECT_EQ(window.ByteAt(65528), 'a' + 65528 % 26);
  EXPECT_EQ(window.Start(), 65528) << "one valid byte in the window";
  EXPECT_EQ(window.ByteAt(65527), 'a' + 65527 % 26);
  EXPECT_EQ(window.Start(), 0);
  window.Close();
}

// The line searches scan whole stretches of the window at a time; they find
// the line starts a byte-by-byte walk finds, in lines short and long, across
// window boundaries, with the line-end bytes mixed every way.
TEST_F(TextView, LineSearchesFindWhatAByteByByteWalkFinds) {
  uint32_t dice = 12345;
  auto roll = [&](uint32_t sides) { return (dice = dice * 1103515245 + 12345) / 65536 % sides; };
  std::string text;
  while (text.size() < 40000) {
    const uint32_t length = roll(4) == 0 ? roll(5000) : roll(90);
    text.append(length, static_cast<char>('a' + roll(26)));
    text += std::string("\r\n\r\r\n\n\r").substr(roll(5), 1 + roll(2));
  }
  const auto isLineEnd = [&](std::size_t i) { return text[i] == '\r' || text[i] == '\n'; };
  std::vector<int32_t> starts{0};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!isLineEnd(i) || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) continue;
    if (i + 1 < text.size()) starts.push_back(static_cast<int32_t>(i + 1));
  }
  pc.Machine.heap().SetLimit(pc.Machine.heap().Used() + 3000);
  TextLines lines = LinesOf(text);
  ASSERT_EQ(lines.Window().Size(), 3000);
  EXPECT_EQ(StartsForward(lines), starts);
  EXPECT_EQ(StartsBackward(lines), starts);
}

// A search through a line of many windows looks at the keyboard every 16
// windows, and the first look that finds Esc down ends the view there.
TEST_F(TextView, ASearchThroughAVeryLongLineLooksForEscNowAndThen) {
  const std::string path = folder.DosFile(pc.Machine, "ZEROS.TXT", "");
  std::filesystem::resize_file(folder / "ZEROS.TXT", 100 * 65528);
  for (const int escAtLook : {0, 3}) {
    int looks = 0;
    TextLines lines(pc.Services.Dos(), path, [&] { return looks++ == escAtLook; });
    if (escAtLook == 0) {
      EXPECT_THROW(lines.NextLineStart(0), ViewLeftEarly);
      EXPECT_EQ(lines.Window().Start(), 15 * 65528) << "the first look, after 16 windows";
    } else {
      EXPECT_THROW(lines.PrevLineStart(lines.Length()), ViewLeftEarly);
      EXPECT_EQ(lines.Window().Start(), (100 - 4 * 16) * 65528) << "the fourth look";
    }
    EXPECT_EQ(looks, escAtLook + 1);
    lines.Close();
  }
  int looks = 0;
  TextLines lines(pc.Services.Dos(), path, [&] { return ++looks < 0; });
  EXPECT_EQ(lines.NextLineStart(0), lines.Length()) << "no Esc: the search ends with the text";
  EXPECT_EQ(looks, 99 / 16);
  lines.Close();
}

// DOS sees the first 2 GB of a larger file: its last page is paged like any
// other, though the window there reaches past the largest 32-bit position.
TEST_F(TextView, TheLastPageOfTheLargestTextShowsItsLastLine) {
  constexpr int64_t DosEnd = 0x7FFFFFFF;
  std::string lines;
  for (int i = 0; i < 30; ++i) lines += "L\r\n";
  {
    std::fstream file(folder / "HUGE.TXT", std::ios::out | std::ios::binary);
    file << lines;
    file.seekp(DosEnd - static_cast<int64_t>(lines.size()) - 1);
    file << lines << "Z";
  }
  std::filesystem::resize_file(folder / "HUGE.TXT", int64_t{5} << 30);
  OpenFile(folder.DosPath(pc.Machine, "HUGE.TXT"));
  pager->GoEnd();
  EXPECT_EQ(Row(23), "L");
  EXPECT_EQ(Row(24), "Z");
  pager->LineUp();
  pager->LineDown();
  EXPECT_EQ(Row(24), "Z") << "the bottom line found again";
}

// With little memory the window is smaller than the text: paging crosses
// window boundaries both ways and shows the same pages. Without any room the
// text shows as an empty page.
TEST_F(TextView, ASmallWindowShowsTheSamePages) {
  const std::string text = NumberedText(1, 99);
  auto pagesSeen = [&] {
    std::vector<std::vector<std::string>> pages;
    Open(text);
    pages.push_back(Rows());
    for (const char key : std::string("NNDDNPUPEH")) {
      Move(*pager, key);
      pages.push_back(Rows());
    }
    Close();
    return pages;
  };
  const auto withRoom = pagesSeen();
  pc.Machine.heap().SetLimit(pc.Machine.heap().Used() + 64);
  EXPECT_EQ(pagesSeen(), withRoom);
  EXPECT_EQ(LinesOf(text).Window().Size(), 64);

  pc.Machine.heap().SetLimit(pc.Machine.heap().Used());
  Open(text);
  EXPECT_EQ(Row(0), "");
  pager->PageDown();
  EXPECT_EQ(pager->TopPosition(), 0);
  EXPECT_EQ(Row(0), "");
}

// The emulated line paces every character cell written, tab blanks and the
// blanks for CR and LF included, and not the clearing of the row's rest.
TEST_F(TextView, EmulatedSpeedPacesEveryCharacterCell) {
  for (const uint16_t speed : {2400, 33600}) {
    Open("A\tB\r\n\r\nC");  // 1 + 7 + 1 + 2 cells, then 2, then 1
    settings.Speed = speed;
    // The paint starts with the next retrace.
    uint64_t start = pc.Clock.NowMicros();
    if (pc::retrace::InRetrace(start)) start = pc::retrace::NextEdge(start);
    start = pc::retrace::NextEdge(start);
    pager->PaintPage();
    EXPECT_EQ(pc.Clock.NowMicros(), start + 14 * 8'000'000ull / speed) << speed << " bit/s";
    EXPECT_EQ(Row(0), "A       B");
    EXPECT_EQ(Row(2), "C");
    settings.Speed = 0;
    Close();
  }
}

}  // namespace
