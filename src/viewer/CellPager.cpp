#include "viewer/CellPager.h"

#include <algorithm>

#include "viewer/ScrollPage.h"
#include "viewer/ShownRows.h"

using enum PaintMode;

namespace {
constexpr std::size_t CellBytes = 2;
constexpr uint8_t BlackFill = 0x00;

// A page, and a page and a line, are 16-bit products of screen quantities,
// widened afterwards.
int32_t PageCells(int16_t lineWidth, int16_t screenRows) {
  return static_cast<uint16_t>(lineWidth * screenRows);
}
int32_t PagePlusLineCells(int16_t lineWidth, int16_t screenRows) {
  return static_cast<uint16_t>((screenRows + 1) * lineWidth);
}
}  // namespace

CellPager::CellPager(const PagerContext& context, dos::Runtime& dos, int32_t cellCount,
                     int16_t lineWidth)
    : context_(context),
      dos_(dos),
      pacer_(context.Console),
      image_(dos, cellCount),
      lineWidth_(lineWidth) {}

void CellPager::Close() { image_.CloseAndErase(); }

PageSpan CellPager::Page() const {
  return {image_.CellCount(), lineWidth_, leftColumn_, top_, context_.ScreenRows};
}

// The emulated line: the cells are fetched at once, and only their stores
// onto the screen are paced, each after its wait. What a narrow picture
// leaves of a row is already black and costs no time on the line.
void CellPager::PaintPaced(const PageSpan& span, uint16_t firstRow) {
  const uint16_t shown = span.ShownColumns();
  const auto count = static_cast<uint16_t>(span.Rows() * shown);
  if (count == 0) return;
  const dos::HeapBlock block(dos_, static_cast<uint16_t>(count * CellBytes));
  CopyShownRows(image_, span, block.Bytes(), shown);
  const std::span<uint8_t> screen{context_.Screen.VideoMemory(),
                                  CellBytes * PageSpan::ScreenColumns * context_.ScreenRows};
  pacer_.Start(context_.Settings.Speed);
  for (uint16_t i = 0; i < count; ++i) {
    pacer_.WaitBeforeCell();
    const std::size_t screenCell = (firstRow + i / shown) * PageSpan::ScreenColumns + i % shown;
    std::ranges::copy(block.Bytes().subspan(i * CellBytes, CellBytes),
                      screen.subspan(screenCell * CellBytes, CellBytes).begin());
  }
}

void CellPager::Paint(PaintMode mode) {
  const PageSpan page = Page();
  if (context_.Settings.Speed == 0) {
    // Line moves repaint the whole page too: the copy starts with the
    // retrace, so the page changes at once.
    context_.Screen.WaitRetrace();
    PaintRowsAtOnce(
        image_, page,
        {context_.Screen.VideoMemory(), CellBytes * PageSpan::ScreenColumns * context_.ScreenRows});
    return;
  }
  switch (mode) {
    case WholePage:
      context_.Console.SetTextAttr(0);
      context_.Console.ClrScr();
      PaintPaced(page, 0);
      break;
    case NewTopLine:
      ScrollPageByOneLine(context_.Bios, context_.ScreenRows, BlackFill, ScrollDirection::Down);
      PaintPaced(page.OneRow(0, image_.CellCount()), 0);
      break;
    case NewBottomLine: {
      ScrollPageByOneLine(context_.Bios, context_.ScreenRows, BlackFill, ScrollDirection::Up);
      if (page.Rows() == 0) break;
      const auto bottomRow = static_cast<uint16_t>(page.Rows() - 1);
      PaintPaced(page.OneRow(bottomRow, image_.CellCount()), bottomRow);
      break;
    }
  }
}

void CellPager::PaintPage() { Paint(WholePage); }

void CellPager::PaintPageAtOnce() {
  context_.Screen.WaitRetrace();
  PaintScreenAtOnce(
      image_, Page(),
      {context_.Screen.VideoMemory(), CellBytes * PageSpan::ScreenColumns * context_.ScreenRows});
}

void CellPager::LineUp() {
  if (top_ <= 0) return;
  if (top_ < lineWidth_) {
    GoHome();
    return;
  }
  top_ -= lineWidth_;
  Paint(NewTopLine);
}

bool CellPager::AtEnd() const {
  return top_ + PagePlusLineCells(lineWidth_, context_.ScreenRows) > image_.CellCount();
}

void CellPager::LineDown() {
  if (AtEnd()) return;
  top_ += lineWidth_;
  Paint(NewBottomLine);
}

void CellPager::PageUp() {
  if (top_ <= 0) return;
  top_ -= PageCells(lineWidth_, context_.ScreenRows);
  if (top_ < 0) {
    GoHome();
    return;
  }
  Paint(WholePage);
}

void CellPager::PageDown() {
  const int32_t page = PageCells(lineWidth_, context_.ScreenRows);
  if (top_ + page >= image_.CellCount()) return;
  top_ += page;
  if (top_ + page > image_.CellCount()) {
    GoEnd();
    return;
  }
  Paint(WholePage);
}

void CellPager::GoHome() {
  if (top_ == 0) return;
  top_ = 0;
  Paint(WholePage);
}

// The last page ends with the image; when the image is not a whole number of
// lines this leaves the top off a line start, until GoHome.
void CellPager::GoEnd() {
  const int32_t end =
      std::max<int32_t>(0, image_.CellCount() - PageCells(lineWidth_, context_.ScreenRows));
  if (end == top_) return;
  top_ = end;
  Paint(WholePage);
}
