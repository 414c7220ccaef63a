// Frames of any content on terminals of any size, each drawn over the last:
// the renderer's output replayed on a model terminal must show exactly the
// last frame, with no write outside the screen, no sequence the model does
// not know and no scroll region left behind after any frame. Frames
// change by runs of cells, by bands of rows moving as paging moves them, by
// the cursor, the mouse pointer, blinking and the screen's mode; the
// terminal is resized now and then. The screen starts busy and rows that
// enter a moving band are busy, as art is, from a generator the input
// seeds: that is what makes moving the terminal's lines worth it. The cells
// written come from the front of the input; the tail says, in a byte or
// two per frame, what else changes, so that short inputs hold many frames.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "host/Picture.h"
#include "host/PictureShown.h"
#include "host/ScreenRenderer.h"
#include "host/VirtualTerminal.h"

namespace {

constexpr int ScreenColumns = 80, RowBytes = ScreenColumns * 2;
constexpr int MostFrames = 48;
constexpr uint32_t LongestRun = 12;
constexpr uint8_t ScreenRows[] = {25, 28, 50};
// Terminals the screen fits in, where the renderer may move lines; any
// other size shows the screen clipped.
constexpr host::TerminalSize FittingSizes[] = {{80, 25}, {80, 50}, {100, 30}, {132, 60}};
constexpr int LargestTerminal = 140;

// What a frame changes besides the runs of cells, one bit each.
enum Change : uint8_t {
  RunBits = 0x03,  // how many runs of cells are written
  MoveLines = 0x04,
  MoveCursor = 0x08,
  MovePointer = 0x10,
  HideBlinking = 0x20,
  // Both high bits: something rare happens.
  Rare = 0xC0,
};

void Require(bool holds) {
  if (!holds) std::abort();
}

host::TerminalSize ConsumeSize(FuzzedDataProvider& input) {
  if (input.ConsumeBool()) return input.PickValueInArray(FittingSizes);
  return {input.ConsumeIntegralInRange<int>(1, LargestTerminal),
          input.ConsumeIntegralInRange<int>(1, LargestTerminal / 2)};
}

// Rows first..last of any characters, in runs of a colour as art has them.
void Scribble(std::vector<uint8_t>& cells, int first, int last, std::minstd_rand& busy) {
  uint8_t attribute = 0;
  uint32_t runLeft = 0;
  for (int i = first * RowBytes; i < (last + 1) * RowBytes; i += 2) {
    if (runLeft-- == 0) attribute = static_cast<uint8_t>(busy()), runLeft = busy() % LongestRun;
    cells[i] = static_cast<uint8_t>(busy());
    cells[i + 1] = attribute;
  }
}

// Moves rows top..bottom up (lines > 0) or down, as paging does, with busy
// rows entering. One byte says how far, and whether the whole screen moves
// or a band whose rows two more bytes give.
void MoveBand(FuzzedDataProvider& input, const pc::Display& display, std::vector<uint8_t>& cells,
              std::minstd_rand& busy) {
  const uint8_t how = input.ConsumeIntegral<uint8_t>();
  const int lines = how % 2 ? 1 + how / 2 % 3 : -1 - how / 2 % 3;
  int top = 0, bottom = display.Rows - 1;
  if (how & 0x80) {
    top = input.ConsumeIntegralInRange<int>(0, display.Rows - 1);
    bottom = input.ConsumeIntegralInRange<int>(top, display.Rows - 1);
  }
  if (bottom - top < std::abs(lines)) return;
  const auto row = [&cells](int r) { return cells.begin() + r * RowBytes; };
  if (lines > 0) {
    std::move(row(top + lines), row(bottom + 1), row(top));
    Scribble(cells, bottom - lines + 1, bottom, busy);
  } else {
    std::move_backward(row(top), row(bottom + 1 + lines), row(bottom + 1));
    Scribble(cells, top, top - lines - 1, busy);
  }
}

void WriteRun(FuzzedDataProvider& input, const pc::Display& display, std::vector<uint8_t>& cells) {
  const int row = input.ConsumeIntegralInRange<int>(0, display.Rows - 1);
  const int column = input.ConsumeIntegralInRange<int>(0, ScreenColumns - 1);
  const auto length = input.ConsumeIntegralInRange<size_t>(1, ScreenColumns - column);
  const std::vector<uint8_t> written = input.ConsumeBytes<uint8_t>(length * 2);
  std::copy(written.begin(), written.end(), cells.begin() + row * RowBytes + column * 2);
}

// Positions past the screen's edge too: the BIOS keeps whatever it is told.
void PlaceCursor(FuzzedDataProvider& input, bool& visible, uint8_t& row, uint8_t& column) {
  const uint8_t where = input.ConsumeIntegral<uint8_t>();
  visible = where & 1;
  row = where / 2 % 52;
  column = input.ConsumeIntegralInRange<uint8_t>(0, 81);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool trueColour = input.ConsumeBool();
  host::ScreenRenderer renderer(trueColour);
  host::TerminalSize terminalSize = ConsumeSize(input);
  auto terminal = std::make_unique<VirtualTerminal>(terminalSize.Columns, terminalSize.Rows);

  std::vector<uint8_t> cells(ScreenRows[2] * RowBytes);
  std::minstd_rand busy(input.ConsumeIntegral<uint32_t>());
  Scribble(cells, 0, ScreenRows[2] - 1, busy);
  pc::Display display;
  display.Cells = cells.data();

  host::TerminalPicture picture;
  for (int frame = 0; frame < MostFrames && input.remaining_bytes() > 0; ++frame) {
    const uint8_t changes = input.ConsumeIntegral<uint8_t>();
    if ((changes & Rare) == Rare) {
      switch (input.ConsumeIntegralInRange<int>(0, 2)) {
        case 0:
          // A resize leaves the terminal's content unknown: the host forgets it.
          terminalSize = ConsumeSize(input);
          terminal = std::make_unique<VirtualTerminal>(terminalSize.Columns, terminalSize.Rows);
          renderer.Invalidate();
          break;
        case 1: display.Rows = input.PickValueInArray(ScreenRows); break;
        case 2:
          display.BlinkEnabled = input.ConsumeBool();
          display.Monochrome = input.ConsumeBool();
          break;
      }
    }
    if (changes & MoveLines) MoveBand(input, display, cells, busy);
    for (int run = 0; run < (changes & RunBits); ++run) WriteRun(input, display, cells);
    if (changes & MoveCursor)
      PlaceCursor(input, display.CursorVisible, display.CursorRow, display.CursorColumn);
    if (changes & MovePointer)
      PlaceCursor(input, display.PointerVisible, display.PointerRow, display.PointerColumn);

    picture = host::ComposePicture(display, terminalSize, changes & HideBlinking);
    std::string out;
    renderer.Render(picture, out);
    terminal->Write(out);
    Require(terminal->Faults().empty());
    Require(!terminal->ScrollRegionSet());
  }
  // A frame drawn wrong stays wrong where the renderer believes it right,
  // so the last frame tells; a fresh drawing of every frame to compare
  // with would cost more than all the rest.
  Require(picture.Cells.empty() || PictureDifference(*terminal, picture, trueColour).empty());
  return 0;
}
