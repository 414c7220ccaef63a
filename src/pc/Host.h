#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "pc/CodePage.h"
#include "pc/LoadedGlyphs.h"
#include "pc/VgaPalette.h"

namespace pc {

// What the PC's monitor shows: the state a host needs to draw one frame.
struct Display {
  uint8_t Rows = 25;               // 25, 28 or 50 text rows of 80 columns
  bool Monochrome = false;         // text mode 7
  bool BlinkEnabled = true;        // attribute bit 7: blink (true) or bright background
  const uint8_t* Cells = nullptr;  // Rows * 80 cells, character byte then attribute byte
  bool CursorVisible = false;
  uint8_t CursorRow = 0, CursorColumn = 0;    // 0-based
  bool PointerVisible = false;                // the mouse driver's text pointer
  uint8_t PointerRow = 0, PointerColumn = 0;  // 0-based
  std::array<Rgb, 16> Colours = VgaPalette;   // the sixteen text colours as the DAC shows them
  CodePage Characters = CodePage::Cp437;      // the code page whose font the adapter holds
  // The glyphs a program loaded in place of the ROM's; none: the ROM's.
  std::shared_ptr<const LoadedGlyphs> Glyphs;
  bool NineDotColumns = false;  // a ninth pixel column beside every glyph
  bool LineGraphics = true;     // which repeats the eighth for C0h-DFh
};

// One thing that happened at the keyboard or the mouse, already in PC terms.
struct InputEvent {
  enum class Kind : uint8_t { KeyPress, KeyRelease, MouseMove, MouseButtons, Resize };
  Kind Type = Kind::KeyPress;
  uint8_t ScanCode = 0;  // keys: the make code (E0h-prefixed keys: their plain make code)
  uint16_t BiosKey =
      0;  // KeyPress: the word the BIOS puts in the type-ahead buffer (scan << 8 | char)
  uint8_t ShiftFlags = 0;        // KeyPress/KeyRelease: shift state byte as at 0040:0017
  uint16_t Column = 0, Row = 0;  // MouseMove: 0-based cell; Resize: terminal size
  uint16_t Buttons = 0;          // MouseButtons: 1 left, 2 right, 4 middle
  // The host's round of reading that brought it: a paste, or keys sent
  // together, share one however the host hands them on, while a key held
  // down repeats in rounds of its own.
  uint64_t Burst = 0;
};

// The world outside the PC: a display and an input device.
class Host {
 public:
  virtual ~Host() = default;
  // Shows the frame; a host sends only what changed since the last one.
  virtual void Present(const Display& display) = 0;
  // Appends what arrived since the last call, with at most keyRoom key
  // events (presses and releases) among it: the rest wait in the host in
  // order, and a host whose own bound fills stops reading its device until
  // there is room, so that no key is lost. Never blocks.
  virtual void PollInput(std::vector<InputEvent>& events, size_t keyRoom) = 0;
  // Blocks until input it may hand on arrives or the clock reaches
  // deadlineMicros (UINT64_MAX: no deadline), then appends it as PollInput does.
  virtual void WaitInput(uint64_t deadlineMicros, std::vector<InputEvent>& events,
                         size_t keyRoom) = 0;
  // True when key releases are real; otherwise the keyboard controller makes them up.
  virtual bool ReportsReleases() const = 0;
  // Text the program wrote to standard output (CP437), to be shown on the
  // person's terminal once the program's screen is gone.
  virtual void WriteStandardOutput(std::string_view text) = 0;
};

}  // namespace pc
