#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ViewTestSupport.h"
#include "pc/Heap.h"
#include "pc/Retrace.h"

namespace {

struct TextView : ::testing::Test {
  TestPc pc;
  ScreenServices screen;
  ViewerSettings settings;
  ClassicInterpreter interpreter{pc.Services.Dos()};
  FileView view{screen, settings, interpreter};
  ScratchFolder folder;

  void Open(std::string_view bytes, int16_t screenSize = 1) {
    view.IsAnsi = false;
    settings.ScreenSize = screenSize;
    view.OpenView(folder.DosFile("TEXT.TXT", bytes));
  }
  void Close() {
    if (view.TextFile.Handle != -1) dos::Close(view.TextFile);
    if (view.ReadBuffer != nullptr) dos::FreeMem(view.ReadBuffer, view.ReadBufferSize);
    view.ReadBuffer = nullptr;
  }
  void TearDown() override { Close(); }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int r = 0; r < view.ScreenRows; ++r) rows.push_back(ScreenRowText(r));
    return rows;
  }
  static std::vector<std::string> Expected(std::vector<std::string> shown, int rows = 25) {
    shown.resize(rows);
    return shown;
  }
};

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
    Open(c.bytes);
    std::vector<int32_t> forward;
    for (int32_t p = 0; p < view.ContentLength; p = view.NextLineStart(p)) forward.push_back(p);
    EXPECT_EQ(forward, c.lineStarts) << c.what;
    std::vector<int32_t> backward;
    for (int32_t p = view.ContentLength; p > 0;) backward.push_back(p = view.PrevLineStart(p));
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, c.lineStarts) << c.what;
    EXPECT_EQ(Rows(), Expected(c.shown)) << c.what;
    EXPECT_EQ(view.LastTopPos, 0) << c.what;
    EXPECT_EQ(view.BottomPos, view.ContentLength) << c.what << ": the text ends above the last row";
    Close();

    // Repeated past a screen: LineDown to the end and LineUp back.
    std::string many;
    for (int i = 0; i < 20; ++i) many += c.bytes + (c.bytes.back() == '\n' ? "" : "\r\n");
    Open(many);
    std::vector<int32_t> down{view.TopPos};
    while (view.TopPos < view.LastTopPos) {
      view.LineDown();
      down.push_back(view.TopPos);
      ASSERT_EQ(view.BottomPos, view.LineStartAfter(view.TopPos, 24)) << c.what;
    }
    EXPECT_EQ(view.NextLineStart(view.BottomPos), view.ContentLength)
        << c.what << ": the last line is on the last row";
    std::vector<int32_t> up{view.TopPos};
    while (view.TopPos > 0) {
      view.LineUp();
      up.push_back(view.TopPos);
      ASSERT_EQ(view.BottomPos, view.LineStartAfter(view.TopPos, 24)) << c.what;
    }
    std::reverse(up.begin(), up.end());
    EXPECT_EQ(up, down) << c.what;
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
    EXPECT_EQ(ScreenRowText(0), c.shown) << c.line;
    EXPECT_EQ(ScreenRowText(1), "NEXT") << c.line;
    Close();
  }
}

TEST_F(TextView, LongLinesAreCutAtColumn80) {
  std::string hundred;
  for (int i = 0; i < 10; ++i) hundred += "0123456789";
  Open(hundred + "\r\nNEXT\r\n");
  EXPECT_EQ(ScreenRowText(0), hundred.substr(0, 80));
  EXPECT_EQ(ScreenRowText(1), "NEXT");
}

TEST_F(TextView, TextIsWhiteOnBlackWithLineEndsAsBlanks) {
  // Rows below the text, and the rest of each row, are cleared in the same
  // attribute; control codes other than TAB, CR and LF show as glyphs.
  Open(
      "A\x01\x1B"
      "B\r\n");
  for (int cell = 0; cell < 25 * 80; ++cell)
    ASSERT_EQ(Screen()[cell * 2 + 1], 0x0F) << "cell " << cell;
  EXPECT_EQ(ScreenRowText(0),
            "A\x01\x1B"
            "B");
}

TEST_F(TextView, PageDownStopsAtTheLastPage) {
  const std::string text = TextLines(1, 30);
  Open(text);
  EXPECT_EQ(view.LastTopPos, 5 * 5);
  view.PageDown();
  EXPECT_EQ(view.TopPos, 5 * 5) << "line 6";
  EXPECT_EQ(view.BottomPos, 29 * 5) << "line 30";
  EXPECT_EQ(ScreenRowText(0), "L06");
  EXPECT_EQ(ScreenRowText(24), "L30");
  view.LineDown();
  EXPECT_EQ(view.TopPos, 5 * 5);

  // Back to the top, the bottom is found again from there.
  view.PageUp();
  EXPECT_EQ(view.TopPos, 0);
  EXPECT_EQ(view.BottomPos, 24 * 5);
  view.LineDown();
  EXPECT_EQ(ScreenRowText(0), "L02");
  EXPECT_EQ(ScreenRowText(24), "L26");
  view.GoEnd();
  EXPECT_EQ(ScreenRowText(0), "L06");
  EXPECT_EQ(ScreenRowText(24), "L30");
  view.GoHome();
  EXPECT_EQ(Rows()[0], "L01");
  EXPECT_EQ(view.BottomPos, 24 * 5);
}

TEST_F(TextView, PagesOfALongTextFollowEachOther) {
  Open(TextLines(1, 99), 3);  // 50 rows
  EXPECT_EQ(view.ScreenRows, 50);
  view.PageDown();
  EXPECT_EQ(ScreenRowText(0), "L50") << "a whole page down would pass the last page";
  EXPECT_EQ(ScreenRowText(49), "L99") << "no empty line after the last line end";
  view.PageUp();
  EXPECT_EQ(ScreenRowText(0), "L01");
  view.LineDown();
  view.LineDown();
  view.LineUp();
  EXPECT_EQ(ScreenRowText(0), "L02");
  EXPECT_EQ(ScreenRowText(49), "L51");
}

TEST_F(TextView, EmptyOrMissingFilesShowAnEmptyPageThatDoesNotMove) {
  for (const bool missing : {false, true}) {
    view.IsAnsi = false;
    settings.ScreenSize = 1;
    view.OpenView(missing ? folder.DosPath("NONE.TXT") : folder.DosFile("EMPTY.TXT", ""));
    EXPECT_EQ(view.ContentLength, 0);
    EXPECT_EQ(view.TextFile.Handle != -1, !missing);
    for (int r = 0; r < 25; ++r) EXPECT_EQ(ScreenRowText(r), "");
    view.PageDown();
    view.GoEnd();
    view.LineDown();
    EXPECT_EQ(view.TopPos, 0);
    EXPECT_EQ(view.LastTopPos, 0);
    EXPECT_EQ(view.BottomPos, 0);
    Close();
  }
}

TEST_F(TextView, AReadOnlyFileOpens) {
  const std::string path = folder.DosFile("LOCKED.TXT", "Read me\r\n");
  std::filesystem::permissions(folder / "LOCKED.TXT", std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::others_read);
  view.IsAnsi = false;
  settings.ScreenSize = 1;
  view.OpenView(path);
  EXPECT_EQ(view.ContentLength, 9);
  EXPECT_EQ(ScreenRowText(0), "Read me");
  EXPECT_EQ(dos::CurrentFileMode(), 2) << "the standard open mode is back";
}

TEST_F(TextView, TheWindowMovesByWholeWindows) {
  std::string bytes(65529, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 26);
  Open(bytes);
  EXPECT_EQ(view.ReadBufferSize, 65528);
  EXPECT_EQ(view.TextByteAt(3), 'a' + 3 % 26);
  EXPECT_EQ(view.ReadBufferBase, 0);
  EXPECT_EQ(view.TextByteAt(65528), 'a' + 65528 % 26);
  EXPECT_EQ(view.ReadBufferBase, 65528) << "one valid byte in the window";
  EXPECT_EQ(view.TextByteAt(65527), 'a' + 65527 % 26);
  EXPECT_EQ(view.ReadBufferBase, 0);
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
  Open(text);
  ASSERT_EQ(view.ReadBufferSize, 3000);
  std::vector<int32_t> forward;
  for (int32_t p = 0; p < view.ContentLength; p = view.NextLineStart(p)) forward.push_back(p);
  EXPECT_EQ(forward, starts);
  std::vector<int32_t> backward;
  for (int32_t p = view.ContentLength; p > 0;) backward.push_back(p = view.PrevLineStart(p));
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(backward, starts);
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
  view.IsAnsi = false;
  settings.ScreenSize = 1;
  view.OpenView(folder.DosPath("HUGE.TXT"));
  ASSERT_EQ(view.ContentLength, DosEnd);
  view.GoEnd();
  EXPECT_EQ(ScreenRowText(23), "L");
  EXPECT_EQ(ScreenRowText(24), "Z");
  EXPECT_EQ(view.BottomPos, DosEnd - 1);
}

// With little memory the window is smaller than the text: paging crosses
// window boundaries both ways and shows the same pages. Without any room the
// text shows as an empty page.
TEST_F(TextView, ASmallWindowShowsTheSamePages) {
  const std::string text = TextLines(1, 99);
  auto pagesSeen = [&] {
    std::vector<std::vector<std::string>> pages;
    Open(text);
    pages.push_back(Rows());
    for (const char key : std::string("NNDDNPUPEH")) {
      switch (key) {
        case 'N': view.PageDown(); break;
        case 'P': view.PageUp(); break;
        case 'D': view.LineDown(); break;
        case 'U': view.LineUp(); break;
        case 'E': view.GoEnd(); break;
        case 'H': view.GoHome(); break;
      }
      pages.push_back(Rows());
    }
    Close();
    return pages;
  };
  const auto withRoom = pagesSeen();
  pc.Machine.heap().SetLimit(pc.Machine.heap().Used() + 64);
  EXPECT_EQ(pagesSeen(), withRoom);
  EXPECT_EQ(view.ReadBufferSize, 64);

  pc.Machine.heap().SetLimit(pc.Machine.heap().Used());
  Open(text);
  EXPECT_EQ(view.ReadBuffer, nullptr);
  EXPECT_EQ(view.ContentLength, 0);
  EXPECT_EQ(ScreenRowText(0), "");
  view.PageDown();
  EXPECT_EQ(view.TopPos, 0);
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
    view.PaintText(0, PaintMode::WholePage);
    EXPECT_EQ(pc.Clock.NowMicros(), start + 14 * 8'000'000ull / speed) << speed << " bit/s";
    EXPECT_EQ(ScreenRowText(0), "A       B");
    EXPECT_EQ(ScreenRowText(2), "C");
    Close();
  }
}

TEST_F(TextView, AutoScrollRunsToTheLastPageWithoutWaitingForKeys) {
  settings.AutoScroll = true;
  pc.Host.PressKey(0x1C, '\r');  // Enter from the pick is still down
  Open(TextLines(1, 40));
  EXPECT_EQ(view.TopPos, view.LastTopPos);
  EXPECT_EQ(ScreenRowText(24), "L40");
  Close();

  // Fewer lines than rows: one step that does nothing.
  Open(TextLines(1, 3));
  EXPECT_EQ(view.TopPos, 0);
  EXPECT_EQ(ScreenRowText(2), "L03");
  Close();

  // A page key still down from before stops it at once: it is not waited out.
  const uint64_t now = pc.Clock.NowMicros();
  pc.Host.PressKey(0x50, 0, 0, now);
  pc.Host.ReleaseKey(0x50, now + 500'000);
  Open(TextLines(1, 40));
  EXPECT_EQ(view.TopPos, 0);
  EXPECT_LT(pc.Clock.NowMicros(), now + 500'000);
}

}  // namespace
