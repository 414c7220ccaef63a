#pragma once
#include <cstdint>

#include "platform/Bios.h"
#include "platform/Crt.h"
#include "platform/ScreenServices.h"
#include "platform/ViewerSettings.h"

// What a pager paints with: the screen, its BIOS and the console's clearing,
// the settings as they stand (the emulated line's speed), and the rows the
// view's screen has.
struct PagerContext {
  ScreenServices& Screen;
  bios::Services& Bios;
  crt::Console& Console;
  const ViewerSettings& Settings;
  int16_t ScreenRows = 25;
};

// How an auto-scroll begins. A picture waits for the keys of the pick to be
// up, and takes a step only while lines remain below its page; a text looks
// at the keys at once, and takes its first step before it looks whether its
// last page is shown.
enum class AutoScrollStart : uint8_t { AfterKeysUp, AtOnce };

// The content of one view, paged on the screen: it owns what it shows and
// where the page stands. A move that does not act paints nothing. Every
// operation paints through the machine and may let SignalReceived through;
// those that read the content may also let pc::RunTimeError through (a
// failed read), and a text's searches ViewLeftEarly (Esc during a search
// through a very long line).
class Pager {
 public:
  virtual ~Pager() = default;

  // The whole page at the top position.
  virtual void PaintPage() = 0;
  virtual void LineUp() = 0;
  virtual void LineDown() = 0;
  virtual void PageUp() = 0;
  virtual void PageDown() = 0;
  virtual void GoHome() = 0;
  virtual void GoEnd() = 0;
  // Only a picture wider than the screen pans; nothing else has columns
  // beside the page.
  virtual bool Pans() const { return false; }
  virtual void PanLeft() {}
  virtual void PanRight() {}
  // No line down moves the page any more.
  virtual bool AtEnd() const = 0;
  virtual AutoScrollStart HowAutoScrollStarts() const = 0;
  // Gives back what the content held when the view ends; may let
  // pc::RunTimeError through (a file that cannot be closed or erased).
  virtual void Close() = 0;
};
