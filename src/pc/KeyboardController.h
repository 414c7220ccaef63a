#pragma once
#include <cstdint>
#include <deque>

#include "pc/BiosDataArea.h"
#include "pc/Host.h"
#include "pc/TypeAheadBuffer.h"

namespace pc {

// The keyboard controller with the BIOS keyboard interrupt behind it: each
// key event puts its byte at port 60h, sets the flag byte at 0040:0017 and,
// for a press, puts the BIOS key into the type-ahead buffer.
//
// Host input arrives in bursts, so bytes that arrive together are queued and
// each read of port 60h moves on to the next one: a program polling the port
// sees every key. Where the host reports no releases, each press is followed
// by its break code, so the press is seen once and then counts as released.
class KeyboardController {
 public:
  explicit KeyboardController(BiosDataArea bda) : bda_(bda), buffer_(bda) {}

  void Receive(const InputEvent& event, bool hostReportsReleases);
  // Port 60h.
  uint8_t ReadData();
  // The BIOS took a key for the program: the bytes that brought it are
  // consumed, and the port shows the most recent one.
  void KeyTaken();

  bool HasQueued() const { return !queued_.empty(); }
  TypeAheadBuffer& Buffer() { return buffer_; }

  static constexpr size_t MaxQueued = 16;

 private:
  void Queue(uint8_t byte);

  BiosDataArea bda_;
  TypeAheadBuffer buffer_;
  std::deque<uint8_t> queued_;
  uint8_t last_ = 0;
};

}  // namespace pc
