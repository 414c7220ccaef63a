#pragma once
#include <cstddef>
#include <deque>

#include "pc/Host.h"
#include "pc/Mouse.h"

namespace pc {

// Mouse events from the host wait here while the program has not read the
// mouse since the buttons last changed, so a click that comes in one burst
// (press and release together) is still seen as a press and then a
// release. Moves in a row need only their last: the driver keeps a
// position, not a path.
class MouseQueue {
 public:
  void Receive(const InputEvent& event);
  // The program read the mouse: the next change of the buttons may go on.
  void Read() { read_ = true; }
  // Hands what may go on to the driver; true when it did.
  bool FeedDriver(Mouse& mouse, int rows, int columns);
  bool Waiting() const { return !waiting_.empty(); }
  // The program waited for a key and read no mouse meanwhile: everything
  // that came in goes to the driver, which keeps only where it ended, as a
  // real driver does for a program that does not look.
  void Drain(Mouse& mouse, int rows, int columns);

  static constexpr size_t MaxWaiting = 4096;

 private:
  std::deque<InputEvent> waiting_;
  bool read_ = true;
};

}  // namespace pc
