#pragma once
#include <cstdint>
#include <deque>
#include <optional>

#include "pc/BiosDataArea.h"
#include "pc/Host.h"
#include "pc/TypeAheadBuffer.h"

namespace pc {

// The keyboard controller with the BIOS keyboard interrupt behind it: each
// key event puts its byte at port 60h, sets the flag byte at 0040:0017 and,
// for a press, puts the BIOS key into the type-ahead buffer.
//
// Keys come from the host faster than a program takes them (a paste, keys
// typed during a paint), so they wait here in order, as a real keyboard
// holds its keys until the controller has been read, and go on one at a time
// once the program has taken the one before: its bytes read from the port
// when the program reads the port, its BIOS key out of the buffer (a full
// buffer makes keys wait). Beyond a bound the host holds the keys instead,
// as a terminal holds what a slow reader has not read: none is lost for
// want of room. Where the host reports no releases, each press is followed
// by its break code, so the press is seen once and then counts as released.
class KeyboardController {
 public:
  explicit KeyboardController(BiosDataArea bda) : bda_(bda), buffer_(bda) {}

  void Receive(const InputEvent& event, bool hostReportsReleases);
  // Hands waiting keys on while the program is ready for them; true when it
  // handed on any.
  bool HandOnWaitingKeys();

  // Which way the program reads keys decides what "taken" means: bytes at the
  // port go unread by a program that reads the BIOS (shift keys, releases).
  void UsePort() { readsPort_ = true; }
  void UseBios();
  // Port 60h.
  uint8_t ReadData();
  // The BIOS took a key for the program: the bytes that brought it are
  // consumed, and the port shows the most recent one.
  void KeyTaken();

  bool HasQueued() const { return !queued_.empty(); }
  // How many more key events may come from the host now.
  size_t Room() const { return waiting_.size() < MaxWaiting ? MaxWaiting - waiting_.size() : 0; }
  TypeAheadBuffer& Buffer() { return buffer_; }

  static constexpr size_t MaxQueued = 16;
  // Key events waiting here; more wait in the host.
  static constexpr size_t MaxWaiting = 4096;

 private:
  void QueuePortByte(uint8_t byte);
  bool Ready();
  void DeliverKey(const InputEvent& event);
  bool IsRepeat(const InputEvent& press) const;

  BiosDataArea bda_;
  TypeAheadBuffer buffer_;
  std::deque<uint8_t> queued_;
  std::deque<InputEvent> waiting_;
  uint8_t last_ = 0;
  bool releasesReported_ = true;
  bool readsPort_ = false;
  uint64_t lastBurst_ = 0;
  // The newest burst that had come in when the program last read the port.
  std::optional<uint64_t> portReadBurst_;
  // Keys of this burst and those before were typed for a program that read
  // the port, and are not for the one that reads the BIOS after it.
  std::optional<uint64_t> flushedBurst_;
  // The press handed on last while the program has not taken it yet.
  std::optional<InputEvent> untaken_;
};

}  // namespace pc
