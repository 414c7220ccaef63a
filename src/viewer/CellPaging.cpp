#include <algorithm>
#include <cstring>

#include "platform/Crt.h"
#include "platform/Dos.h"
#include "viewer/FileView.h"

namespace {
constexpr uint16_t CellBytes = 2;
constexpr uint8_t BlackFill = 0x00;
constexpr uint8_t ScrollUp = 0, ScrollDown = 1;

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
  if (CellBuffer != nullptr) {
    std::memcpy(dest, CellBuffer + static_cast<int64_t>(pos) * CellBytes,
                static_cast<size_t>(count) * CellBytes);
  } else {
    dos::Seek(CellFile, pos);
    dos::BlockRead(CellFile, dest, count);
  }
}

// The emulated line: the cells are fetched at once, and only their stores
// onto the screen are paced, each after its wait.
void FileView::PaintCellsPaced(int32_t pos, uint16_t count, uint16_t firstScreenCell) {
  if (count == 0) return;
  const uint16_t blockSize = static_cast<uint16_t>(count * CellBytes);
  auto* block = static_cast<uint8_t*>(dos::GetMem(blockSize));
  FetchCells(pos, count, block);
  Pacer.Start(settings_.Speed);
  for (uint16_t i = 0; i < count; ++i) {
    Pacer.WaitBeforeCell();
    std::memcpy(screen_.VideoMemory + (firstScreenCell + i) * CellBytes, block + i * CellBytes,
                CellBytes);
  }
  dos::FreeMem(block, blockSize);
}

void FileView::PaintCells(int32_t pos, PaintMode mode) {
  const int32_t rows = std::min<int32_t>(ScreenRows, ContentLength / LineWidth);
  const uint16_t pageCells = static_cast<uint16_t>(LineWidth * rows);
  const auto lastRow = static_cast<uint8_t>(ScreenRows - 1);

  if (settings_.Speed == 0) {
    // Line moves repaint the whole page too: the copy starts with the
    // retrace, so the page changes at once.
    screen_.WaitRetrace();
    FetchCells(pos, pageCells, screen_.VideoMemory);
    return;
  }
  switch (mode) {
    case WholePage:
      crt::SetTextAttr(0);
      crt::ClrScr();
      PaintCellsPaced(pos, pageCells, 0);
      break;
    case NewTopLine:
      ScrollWindow(0, 0, 79, lastRow, 1, BlackFill, ScrollDown);
      PaintCellsPaced(pos, static_cast<uint16_t>(LineWidth), 0);
      break;
    case NewBottomLine: {
      ScrollWindow(0, 0, 79, lastRow, 1, BlackFill, ScrollUp);
      const auto bottomLine = static_cast<uint16_t>((rows - 1) * LineWidth);
      PaintCellsPaced(pos + bottomLine, static_cast<uint16_t>(LineWidth), bottomLine);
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
