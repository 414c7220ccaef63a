#include <algorithm>
#include <cstring>

#include "platform/Crt.h"
#include "platform/Dos.h"
#include "viewer/FileView.h"

using enum PaintMode;

namespace {
constexpr uint16_t CellBytes = 2;
constexpr uint8_t BlackFill = 0x00;
constexpr uint8_t ScrollUp = 0, ScrollDown = 1;

// A picture narrower than the screen leaves the rest of each row it shows
// black, as the screen around the picture is.
void BlankRowEnds(uint8_t* screen, int32_t rows, uint16_t shown) {
  for (int32_t row = 0; row < rows; ++row) {
    for (uint16_t column = shown; column < FileView::ScreenColumns; ++column) {
      uint8_t* cell = screen + (row * FileView::ScreenColumns + column) * CellBytes;
      cell[0] = ' ';
      cell[1] = BlackFill;
    }
  }
}

// A page, and a page and a line, are 16-bit products of screen quantities,
// widened afterwards.
int32_t PageCells(int16_t lineWidth, int16_t screenRows) {
  return static_cast<uint16_t>(lineWidth * screenRows);
}
int32_t PagePlusLineCells(int16_t lineWidth, int16_t screenRows) {
  return static_cast<uint16_t>((screenRows + 1) * lineWidth);
}
}  // namespace

void FileView::FetchCells(int32_t pos, uint16_t count, uint8_t* dest) {
  if (earlyCells_ != nullptr) {
    earlyCells_->Copy(pos, count, dest);
  } else if (CellBuffer != nullptr) {
    std::memcpy(dest, CellBuffer + static_cast<int64_t>(pos) * CellBytes,
                static_cast<size_t>(count) * CellBytes);
  } else {
    dos::Seek(CellFile, pos);
    dos::BlockRead(CellFile, dest, count);
  }
}

uint16_t FileView::ShownColumns() const {
  return static_cast<uint16_t>(std::clamp<int32_t>(LineWidth - LeftColumn, 0, ScreenColumns));
}

// A picture as wide as the screen is one run of cells for the whole page;
// any other width takes a run per line.
void FileView::FetchShownRows(int32_t pos, int32_t rows, uint8_t* dest, uint16_t destColumns) {
  const uint16_t shown = ShownColumns();
  if (shown == LineWidth && destColumns == LineWidth) {
    FetchCells(pos, static_cast<uint16_t>(rows * LineWidth), dest);
    return;
  }
  for (int32_t row = 0; row < rows; ++row)
    FetchCells(pos + row * LineWidth + LeftColumn, shown, dest + row * destColumns * CellBytes);
}

// The emulated line: the cells are fetched at once, and only their stores
// onto the screen are paced, each after its wait. What a narrow picture
// leaves of a row is already black and costs no time on the line.
void FileView::PaintCellsPaced(int32_t pos, int32_t rows, uint16_t firstRow) {
  const uint16_t shown = ShownColumns();
  const auto count = static_cast<uint16_t>(rows * shown);
  if (count == 0) return;
  const uint16_t blockSize = static_cast<uint16_t>(count * CellBytes);
  auto* block = static_cast<uint8_t*>(dos::GetMem(blockSize));
  FetchShownRows(pos, rows, block, shown);
  Pacer.Start(settings_.Speed);
  for (uint16_t i = 0; i < count; ++i) {
    Pacer.WaitBeforeCell();
    const int screenCell = (firstRow + i / shown) * ScreenColumns + i % shown;
    std::memcpy(screen_.VideoMemory() + screenCell * CellBytes, block + i * CellBytes, CellBytes);
  }
  dos::FreeMem(block, blockSize);
}

void FileView::PaintRowsAtOnce(int32_t pos, int32_t rows) {
  FetchShownRows(pos, rows, screen_.VideoMemory(), ScreenColumns);
  BlankRowEnds(screen_.VideoMemory(), rows, ShownColumns());
}

void FileView::PaintCells(int32_t pos, PaintMode mode) {
  const int32_t rows = std::min<int32_t>(ScreenRows, ContentLength / LineWidth);
  const auto lastRow = static_cast<uint8_t>(ScreenRows - 1);

  if (settings_.Speed == 0) {
    // Line moves repaint the whole page too: the copy starts with the
    // retrace, so the page changes at once.
    screen_.WaitRetrace();
    PaintRowsAtOnce(pos, rows);
    return;
  }
  switch (mode) {
    case WholePage:
      crt::SetTextAttr(0);
      crt::ClrScr();
      PaintCellsPaced(pos, rows, 0);
      break;
    case NewTopLine:
      ScrollWindow(0, 0, 79, lastRow, 1, BlackFill, ScrollDown);
      PaintCellsPaced(pos, 1, 0);
      break;
    case NewBottomLine: {
      ScrollWindow(0, 0, 79, lastRow, 1, BlackFill, ScrollUp);
      if (rows == 0) break;
      const auto bottomRow = static_cast<uint16_t>(rows - 1);
      PaintCellsPaced(pos + bottomRow * LineWidth, 1, bottomRow);
      break;
    }
    default: break;
  }
}

void FileView::CellLineUp() {
  if (TopPos <= 0) return;
  if (TopPos < LineWidth) {
    CellGoHome();
    return;
  }
  TopPos -= LineWidth;
  PaintCells(TopPos, NewTopLine);
}

void FileView::CellLineDown() {
  if (TopPos + PagePlusLineCells(LineWidth, ScreenRows) > ContentLength) return;
  TopPos += LineWidth;
  PaintCells(TopPos, NewBottomLine);
}

void FileView::CellPageUp() {
  if (TopPos <= 0) return;
  TopPos -= PageCells(LineWidth, ScreenRows);
  if (TopPos < 0) {
    CellGoHome();
    return;
  }
  PaintCells(TopPos, WholePage);
}

void FileView::CellPageDown() {
  const int32_t page = PageCells(LineWidth, ScreenRows);
  if (TopPos + page >= ContentLength) return;
  TopPos += page;
  if (TopPos + page > ContentLength) {
    CellGoEnd();
    return;
  }
  PaintCells(TopPos, WholePage);
}

void FileView::CellGoHome() {
  if (TopPos == 0) return;
  TopPos = 0;
  PaintCells(TopPos, WholePage);
}

// The last page ends with the image; when the image is not a whole number of
// lines this leaves TopPos off a line start, until GoHome.
void FileView::CellGoEnd() {
  const int32_t end = std::max<int32_t>(0, ContentLength - PageCells(LineWidth, ScreenRows));
  if (end == TopPos) return;
  TopPos = end;
  PaintCells(TopPos, WholePage);
}
