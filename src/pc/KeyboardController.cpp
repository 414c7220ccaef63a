#include "pc/KeyboardController.h"

#include "pc/Keys.h"

namespace pc {

void KeyboardController::QueuePortByte(uint8_t byte) {
  // A program that never reads the port must not find old keys there later.
  if (queued_.size() == MaxQueued) queued_.pop_front();
  queued_.push_back(byte);
}

// A typematic repeat of a key the program has not taken yet is lost, as on
// the real port: otherwise a key held during a slow paint would replay every
// repeat after it was let go. A repeat is told from the same key pressed
// again by the release between (where releases are reported) or, where they
// are not, by coming in a later burst: a paste or keys sent together arrive
// in one.
bool KeyboardController::IsRepeat(const InputEvent& press) const {
  const InputEvent* before =
      waiting_.empty() ? (untaken_ ? &*untaken_ : nullptr) : &waiting_.back();
  if (!before || before->Type != InputEvent::Kind::KeyPress) return false;
  if (before->ScanCode != press.ScanCode || before->BiosKey != press.BiosKey) return false;
  return releasesReported_ || before->Burst != press.Burst;
}

void KeyboardController::Receive(const InputEvent& event, bool hostReportsReleases) {
  releasesReported_ = hostReportsReleases;
  lastBurst_ = event.Burst;
  if (event.Type != InputEvent::Kind::KeyPress && event.Type != InputEvent::Kind::KeyRelease)
    return;
  if (flushedBurst_ && event.Burst <= *flushedBurst_) return;
  if (event.Type == InputEvent::Kind::KeyPress && IsRepeat(event)) return;
  waiting_.push_back(event);
}

// The next key goes on once the one before is taken: for a program that
// reads the BIOS, its key out of the buffer, so that keys typed ahead of a
// screen that flushes the buffer wait for it; for one that reads the port,
// its bytes read, and room in the buffer.
bool KeyboardController::Ready() {
  if (!readsPort_) return !buffer_.Peek();
  return queued_.empty() && !buffer_.Full();
}

bool KeyboardController::HandOnWaitingKeys() {
  bool fed = false;
  while (!waiting_.empty() && Ready()) {
    const InputEvent next = waiting_.front();
    waiting_.pop_front();
    DeliverKey(next);
    // A key with nothing for the BIOS to take is taken once handed to a
    // program that reads the BIOS.
    const bool takesReading = readsPort_ || next.BiosKey != 0;
    if (next.Type == InputEvent::Kind::KeyPress && takesReading) untaken_ = next;
    fed = true;
  }
  return fed;
}

void KeyboardController::DeliverKey(const InputEvent& event) {
  const uint8_t make = event.ScanCode & ~scan::BreakBit;
  if (event.Type == InputEvent::Kind::KeyPress) {
    QueuePortByte(make);
    if (!releasesReported_) QueuePortByte(make | scan::BreakBit);
    // Shift keys alone give no BIOS key.
    if (event.BiosKey != 0) buffer_.Push(event.BiosKey);
  } else {
    QueuePortByte(make | scan::BreakBit);
    if (untaken_ && untaken_->ScanCode == make) untaken_.reset();
  }
  bda_.SetByte(BiosDataArea::KeyboardFlags, event.ShiftFlags);
}

uint8_t KeyboardController::ReadData() {
  portReadBurst_ = lastBurst_;
  if (!queued_.empty()) {
    last_ = queued_.front();
    queued_.pop_front();
    if (untaken_ && untaken_->ScanCode == last_) untaken_.reset();
  }
  return last_;
}

// On a real PC a key typed while a program polls the port goes into the
// type-ahead buffer at once, and a program that reads the port flushes that
// buffer as it goes. Keys that came in while the port was being read, and are
// still waiting here, were typed for that program: a program that reads the
// BIOS next must not find them (Esc with more keys behind it in one burst
// would otherwise leave a view and move the list), nor the rest of their
// bursts still in the host.
void KeyboardController::UseBios() {
  if (readsPort_ && portReadBurst_) {
    while (!waiting_.empty() && waiting_.front().Burst <= *portReadBurst_) waiting_.pop_front();
    flushedBurst_ = portReadBurst_;
  }
  readsPort_ = false;
}

void KeyboardController::KeyTaken() {
  untaken_.reset();
  if (queued_.empty()) return;
  last_ = queued_.back();
  queued_.clear();
}

}  // namespace pc
