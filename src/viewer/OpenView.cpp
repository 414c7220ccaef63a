#include <algorithm>

#include "platform/Bios.h"
#include "platform/Crt.h"
#include "platform/Dos.h"
#include "platform/OpenForReading.h"
#include "viewer/FileView.h"
#include "viewer/ViewCommands.h"

using enum PaintMode;
using enum ViewCommand;

void FileView::OpenView(std::string_view path) {
  const dos::PathStr name = path;
  TopPos = 0;
  SwitchScreenSize();
  ChooseBackground();
  screen_.HideCursor();
  TopPos = 0;
  LeftColumn = 0;
  if (IsAnsi) {
    // The screen stays blank while the art is converted.
    screen_.SetColors(15, 0);
    crt::ClrScr();
    // Esc during a long conversion (a gigabyte of colour changes takes
    // seconds) ends the picture there and the view at once, as Esc during a
    // long search does.
    escDuringConversion_ = false;
    interpreter_.SetStopAsked(
        [this] { return escDuringConversion_ = escDuringConversion_ || EscDown(); });
    // The first page shows as soon as it is converted when the person asks
    // for it; never on the emulated line, whose paced paint would then be
    // paid twice.
    earlyPageShown_ = false;
    if (settings_.EarlyPage && settings_.Speed == 0)
      interpreter_.SetCellsWritten([this](const CellsSoFar& cells) { PaintEarlyPage(cells); });
    const Conversion conversion = interpreter_.ConvertAnsi(name, settings_, CellFileName);
    interpreter_.SetStopAsked(nullptr);
    interpreter_.SetCellsWritten(nullptr);
    // A conversion that did not happen leaves the lengths as they were.
    if (conversion.Converted) {
      ContentLength = conversion.CellCount;
      LineWidth = conversion.LineWidth;
      // A piece may switch back to blinking after its first page was shown.
      if (earlyPageShown_) ChooseBackground();
      if (conversion.BrightBackgrounds) screen_.SetBlink(false);
    }
    LoadCellImage();
    if (escDuringConversion_) throw ViewLeftEarly{};
    // A piece that cleared its screen after the early page may end shorter
    // than a page: the rows below its end are blank, as they were before.
    if (earlyPageShown_ && ContentLength / LineWidth < ScreenRows) {
      screen_.SetColors(15, 0);
      crt::ClrScr();
    }
    PaintCells(0, WholePage);
    if (settings_.AutoScroll) AutoScrollCells();
  } else {
    OpenTextView(name);
    PaintText(0, WholePage);
    if (settings_.AutoScroll) AutoScrollText();
  }
}

void FileView::SwitchScreenSize() {
  switch (settings_.ScreenSize) {
    case 1:
      crt::TextMode(crt::CO80);
      ScreenRows = 25;
      break;
    case 2: {
      // The 8 x 14 font on the 80 x 25 mode already set gives 28 rows.
      bios::Registers regs;
      regs.AX = 0x1111;
      regs.SetBL(0);
      bios::Intr(0x10, regs);
      ScreenRows = 28;
      break;
    }
    case 3:
      crt::TextMode(crt::CO80 + crt::Font8x8);
      ScreenRows = 50;
      break;
    default: break;
  }
}

// Art may ask for blinking; the negative and grey modes put their colours in
// bit 7, and text never blinks.
void FileView::ChooseBackground() {
  if (IsAnsi) {
    screen_.SetBlink(!settings_.BrightBackgrounds());
  } else {
    screen_.SetBlink(false);
  }
}

// An image that fits one heap block is paged from memory; a larger one is
// read from the cell file at every paint.
void FileView::LoadCellImage() {
  dos::Assign(CellFile, CellFileName);
  dos::Reset(CellFile, 2);
  CellBuffer = nullptr;
  const int64_t imageBytes = 2 * static_cast<int64_t>(ContentLength);
  if (imageBytes <= dos::MaxBlock) {
    CellBuffer = static_cast<uint8_t*>(dos::GetMem(static_cast<uint16_t>(imageBytes)));
    dos::BlockRead(CellFile, CellBuffer, static_cast<uint16_t>(ContentLength));
  }
}

void FileView::OpenTextView(std::string_view path) {
  LastLineSearch = {};
  ContentLength = 0;
  ReadBufferSize = 0;
  ReadBuffer = nullptr;
  screen_.SetColors(15, 0);
  crt::ClrScr();

  bool opened = false;
  {
    dos::TestedIo tested;
    dos::Assign(TextFile, path);
    ResetForReading(TextFile, 1);
    opened = dos::IOResult() == 0;
  }
  if (opened) {
    ContentLength = dos::FileSize(TextFile);
    ReadBufferSize = static_cast<uint16_t>(
        std::min<int64_t>({ContentLength, dos::MaxBlock, static_cast<int64_t>(dos::MaxAvail())}));
    if (ReadBufferSize == 0) {
      // No room for a window: nothing of the file can be read, so it shows
      // as an empty page.
      ContentLength = 0;
    } else {
      ReadBuffer = static_cast<uint8_t*>(dos::GetMem(ReadBufferSize));
      dos::TestedIo tested;  // a failed first read leaves the window as it is
      uint16_t done = 0;
      dos::BlockRead(TextFile, ReadBuffer, ReadBufferSize, done);
      dos::IOResult();
    }
    ReadBufferBase = 0;
  }
  TopPos = 0;
  LastTopPos = LineStartBefore(ContentLength, ScreenRows);
  BottomPos = LineStartAfter(0, ScreenRows - 1);
}

// Auto-scroll starts once the key that opened the view is up, and stops at
// the first key seen, which the key loop then sees too.
void FileView::AutoScrollCells() {
  while (ReadViewKey() != ViewNone) {}
  const int32_t wholeLines = ContentLength / LineWidth;
  for (int32_t step = 0; step < wholeLines - ScreenRows; ++step) {
    if ((AutoScrollStop = ReadViewKey()) != ViewNone) return;
    LineDown();
  }
}

void FileView::AutoScrollText() {
  do {
    if ((AutoScrollStop = ReadViewKey()) != ViewNone) return;
    LineDown();
  } while (TopPos != LastTopPos);
}
