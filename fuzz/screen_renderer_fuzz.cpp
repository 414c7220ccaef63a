// Frames of any content on terminals of any size, each drawn over the last:
// after every frame, the renderer's output replayed on a model terminal
// must show exactly that frame, with no write outside the screen, no
// sequence the model does not know and no scroll region left behind. Frames
// change by runs of cells, by bands of rows moving as paging moves them, by
// the cursor, the mouse pointer, blinking and the screen's mode; the
// terminal is resized now and then. The cells come from the front of the
// input, how they are placed from its tail.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "host/Picture.h"
#include "host/PictureShown.h"
#include "host/ScreenRenderer.h"
#include "host/VirtualTerminal.h"

namespace {

constexpr int ScreenColumns = 80, RowBytes = ScreenColumns * 2;
constexpr int LargestTerminal = 140;
constexpr int MostFrames = 64;
constexpr uint8_t ScreenRows[] = {25, 28, 50};

void Require(bool holds) {
  if (!holds) std::abort();
}

host::TerminalSize ConsumeSize(FuzzedDataProvider& input) {
  return {input.ConsumeIntegralInRange<int>(1, LargestTerminal),
          input.ConsumeIntegralInRange<int>(1, LargestTerminal / 2)};
}

// Moves rows top..bottom up (lines > 0) or down, as paging does; the rows
// that enter keep what they had, which the next changes may overwrite.
void MoveBand(std::vector<uint8_t>& cells, int top, int bottom, int lines) {
  const auto row = [&cells](int r) { return cells.begin() + r * RowBytes; };
  if (lines > 0) {
    std::move(row(top + lines), row(bottom + 1), row(top));
  } else {
    std::move_backward(row(top), row(bottom + 1 + lines), row(bottom + 1));
  }
}

void ChangeFrame(FuzzedDataProvider& input, pc::Display& display, std::vector<uint8_t>& cells) {
  if (input.ConsumeIntegralInRange<int>(0, 15) == 0) {
    display.Rows = input.PickValueInArray(ScreenRows);
    display.BlinkEnabled = input.ConsumeBool();
    display.Monochrome = input.ConsumeBool();
  }
  if (input.ConsumeBool()) {
    const int lines = input.ConsumeIntegralInRange<int>(-3, 3);
    const int top = input.ConsumeIntegralInRange<int>(0, display.Rows - 1);
    const int bottom = input.ConsumeIntegralInRange<int>(top, display.Rows - 1);
    if (lines != 0 && bottom - top >= std::abs(lines)) MoveBand(cells, top, bottom, lines);
  }
  const int runs = input.ConsumeIntegralInRange<int>(0, 8);
  for (int run = 0; run < runs; ++run) {
    const int row = input.ConsumeIntegralInRange<int>(0, display.Rows - 1);
    const int column = input.ConsumeIntegralInRange<int>(0, ScreenColumns - 1);
    const auto length = input.ConsumeIntegralInRange<size_t>(1, ScreenColumns - column);
    const std::vector<uint8_t> written = input.ConsumeBytes<uint8_t>(length * 2);
    std::copy(written.begin(), written.end(), cells.begin() + row * RowBytes + column * 2);
  }
  // Positions past the screen's edge too: the BIOS keeps whatever it is told.
  display.CursorVisible = input.ConsumeBool();
  display.CursorRow = input.ConsumeIntegralInRange<uint8_t>(0, 51);
  display.CursorColumn = input.ConsumeIntegralInRange<uint8_t>(0, 81);
  display.PointerVisible = input.ConsumeBool();
  display.PointerRow = input.ConsumeIntegralInRange<uint8_t>(0, 51);
  display.PointerColumn = input.ConsumeIntegralInRange<uint8_t>(0, 81);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool trueColour = input.ConsumeBool();
  host::ScreenRenderer renderer(trueColour);
  host::TerminalSize terminalSize = ConsumeSize(input);
  auto terminal = std::make_unique<VirtualTerminal>(terminalSize.Columns, terminalSize.Rows);

  std::vector<uint8_t> cells(ScreenRows[2] * RowBytes);
  for (size_t i = 0; i < cells.size(); i += 2) cells[i] = ' ', cells[i + 1] = 0x07;
  pc::Display display;
  display.Cells = cells.data();

  for (int frame = 0; frame < MostFrames && input.remaining_bytes() > 0; ++frame) {
    // A resize leaves the terminal's content unknown, so the host forgets it.
    if (input.ConsumeIntegralInRange<int>(0, 15) == 0) {
      terminalSize = ConsumeSize(input);
      terminal = std::make_unique<VirtualTerminal>(terminalSize.Columns, terminalSize.Rows);
      renderer.Invalidate();
    }
    ChangeFrame(input, display, cells);
    const host::TerminalPicture picture =
        host::ComposePicture(display, terminalSize, input.ConsumeBool());
    std::string out;
    renderer.Render(picture, out);
    terminal->Write(out);
    Require(terminal->Faults().empty());
    Require(!terminal->ScrollRegionSet());
    Require(PictureDifference(*terminal, picture, trueColour).empty());
  }
  return 0;
}
