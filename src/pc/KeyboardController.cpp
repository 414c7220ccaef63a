#include "pc/KeyboardController.h"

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
      Queue(make);
      if (!hostReportsReleases) Queue(make | scan::BreakBit);
      bda_.SetByte(BiosDataArea::KeyboardFlags, event.ShiftFlags);
      // Shift keys alone give no BIOS key; a full buffer drops the key.
      if (event.BiosKey != 0) buffer_.Push(event.BiosKey);
      break;
    case InputEvent::Kind::KeyRelease:
      Queue(make | scan::BreakBit);
      bda_.SetByte(BiosDataArea::KeyboardFlags, event.ShiftFlags);
      break;
    default:
      break;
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
