/*
 * Holds a page as byte positions of line starts and draws it cell by cell at the BIOS cursor. A
 * move shifts top_ and bottom_ through TextLines, then Paint redraws the whole page, or scrolls
 * and has DrawLine fill only the line let in. The constructor finds lastTop_, against which the
 * downward moves are checked.
 */
#include "viewer/TextPager.h"

#include <utility>

#include "viewer/ScrollPage.h"

using enum PaintMode;

namespace {
constexpr uint8_t TAB = 0x09, CR = 0x0D, LF = 0x0A, Blank = 0x20;
constexpr uint8_t TabWidth = 8;
constexpr uint8_t TextAttribute = 0x0F;
constexpr uint8_t ScreenColumns = 80;
}  // namespace

TextPager::TextPager(const PagerContext& context, dos::Runtime& dos, std::string_view path,
                     std::function<bool()> escDown)
    : context_(context), pacer_(context.Console), lines_(dos, path, std::move(escDown)) {
  // The walk back stops at 0, so a text shorter than the screen gets lastTop_ 0 and no move acts
  // on it.
  lastTop_ = lines_.LineStartBefore(lines_.Length(), context_.ScreenRows);
  bottom_ = lines_.LineStartAfter(0, context_.ScreenRows - 1);
}

void TextPager::SetCursor(uint8_t row, uint8_t column) {
  bios::Registers regs;
  regs.SetAH(0x02);
  regs.SetBH(static_cast<uint8_t>(context_.Screen.VideoPage()));
  regs.SetDH(static_cast<uint8_t>(row - 1));
  regs.SetDL(static_cast<uint8_t>(column - 1));
  context_.Bios.Intr(0x10, regs);
}

// The bytes past column 80 show nothing and are not read.
int32_t TextPager::DrawLine(uint8_t row, int32_t from) {
  uint8_t column = 1;
  // At the text's length this gives length - 1, so the loop is skipped and the row is only
  // cleared.
  const int32_t last = lines_.NextLineStart(from) - 1;
  for (int32_t pos = from; pos <= last && column <= ScreenColumns; ++pos) {
    uint8_t character = lines_.ByteAt(pos);
    uint8_t cells = 1;
    if (character == TAB) {
      character = Blank;
      // A tab in column 10 takes 7 cells, up to column 17; one in column 73 ends exactly at 80.
      cells = static_cast<uint8_t>(TabWidth - (column - 1) % TabWidth);
    } else if (character == CR || character == LF) {
      character = Blank;
    }
    for (uint8_t cell = 0; cell < cells; ++cell) {
      SetCursor(row, column);
      if (context_.Settings.Speed != 0) pacer_.WaitBeforeCell();
      context_.Screen.PutChar(static_cast<char>(character));
      ++column;
    }
  }
  // A full row leaves column at 81, where there is nothing to clear.
  if (column <= ScreenColumns) {
    SetCursor(row, column);
    context_.Console.ClrEol();
  }
  // A line longer than the row is cut, not wrapped: the next row starts at the next line.
  return last + 1;
}

void TextPager::Paint(PaintMode mode) {
  context_.Screen.WaitRetrace();
  // Started after the retrace, so that wait does not use up the first cells' time.
  pacer_.Start(context_.Settings.Speed);
  switch (mode) {
    case WholePage:
      for (int32_t row = 1, from = top_; row <= context_.ScreenRows; ++row)
        from = DrawLine(static_cast<uint8_t>(row), from);
      break;
    case NewTopLine:
      ScrollPageByOneLine(context_.Bios, context_.ScreenRows, TextAttribute, ScrollDirection::Down);
      DrawLine(1, top_);
      break;
    case NewBottomLine:
      ScrollPageByOneLine(context_.Bios, context_.ScreenRows, TextAttribute, ScrollDirection::Up);
      DrawLine(static_cast<uint8_t>(context_.ScreenRows), bottom_);
      break;
  }
}

void TextPager::PaintPage() { Paint(WholePage); }

void TextPager::LineUp() {
  if (top_ <= 0) return;
  top_ = lines_.PrevLineStart(top_);
  bottom_ = lines_.PrevLineStart(bottom_);
  Paint(NewTopLine);
}

void TextPager::LineDown() {
  if (top_ >= lastTop_) return;
  top_ = lines_.NextLineStart(top_);
  bottom_ = lines_.NextLineStart(bottom_);
  Paint(NewBottomLine);
}

void TextPager::PageUp() {
  if (top_ <= 0) return;
  for (int16_t i = 0; i < context_.ScreenRows; ++i) {
    top_ = lines_.PrevLineStart(top_);
    bottom_ = lines_.PrevLineStart(bottom_);
  }
  // The bottom went back as far as the top would have gone past the top.
  if (top_ == 0) bottom_ = lines_.LineStartAfter(0, context_.ScreenRows - 1);
  Paint(WholePage);
}

void TextPager::PageDown() {
  if (top_ >= lastTop_) return;
  for (int16_t i = 0; i < context_.ScreenRows; ++i) {
    top_ = lines_.NextLineStart(top_);
    bottom_ = lines_.NextLineStart(bottom_);
  }
  // The last page always ends with the last line on the bottom row.
  if (top_ > lastTop_) {
    top_ = lastTop_;
    bottom_ = lines_.PrevLineStart(lines_.Length());
  }
  Paint(WholePage);
}

void TextPager::GoHome() {
  if (top_ == 0) return;
  top_ = 0;
  bottom_ = lines_.LineStartAfter(0, context_.ScreenRows - 1);
  Paint(WholePage);
}

void TextPager::GoEnd() {
  if (top_ == lastTop_) return;
  top_ = lastTop_;
  bottom_ = lines_.PrevLineStart(lines_.Length());
  Paint(WholePage);
}
