#include "pc/KeyboardController.h"

#include <algorithm>

#include "pc/Keys.h"

namespace pc {

void KeyboardController::Queue(uint8_t byte) {
  // A program that never reads the port must not find old keys there later.
  if (queued_.size() == MaxQueued) queued_.pop_front();
  queued_.push_back(byte);
}

void KeyboardController::Receive(const InputEvent& event, bool hostReportsReleases) {
  const uint8_t make = event.ScanCode & ~scan::BreakBit;
  switch (event.Type) {
    case InputEvent::Kind::KeyPress:
      // A typematic repeat of a key whose make code the program has not read
      // yet is lost, as on the real port: otherwise a key held during a slow
      // paint would replay every repeat after it was let go.
      if (std::find(queued_.begin(), queued_.end(), make) == queued_.end()) {
        Queue(make);
        if (!hostReportsReleases) Queue(make | scan::BreakBit);
      }
      bda_.SetByte(BiosDataArea::KeyboardFlags, event.ShiftFlags);
      // Shift keys alone give no BIOS key; a full buffer drops the key.
      if (event.BiosKey != 0) buffer_.Push(event.BiosKey);
      break;
    case InputEvent::Kind::KeyRelease:
      Queue(make | scan::BreakBit);
      bda_.SetByte(BiosDataArea::KeyboardFlags, event.ShiftFlags);
      break;
    default: break;
  }
}

uint8_t KeyboardController::ReadData() {
  if (!queued_.empty()) {
    last_ = queued_.front();
    queued_.pop_front();
  }
  return last_;
}

void KeyboardController::KeyTaken() {
  if (queued_.empty()) return;
  last_ = queued_.back();
  queued_.clear();
}

}  // namespace pc
