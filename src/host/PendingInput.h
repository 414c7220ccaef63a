#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "pc/Host.h"

namespace host {

// Input a host has read and the PC has no room for yet, in order. Each
// round of reading has a number its events keep however they are handed
// on, so that a paste handed on in parts is still one burst to the PC.
class PendingInput {
 public:
  void NextRound() { ++round_; }
  void Add(pc::InputEvent event);
  // Hands on events in order up to the one key event beyond keyRoom.
  void HandOut(std::vector<pc::InputEvent>& events, size_t keyRoom);
  // A host stops reading its device at this bound, so that what a flood
  // holds back takes a bounded room here and the rest waits in the device.
  bool Full() const { return events_.size() >= Bound; }

  static constexpr size_t Bound = 1 << 16;

 private:
  std::deque<pc::InputEvent> events_;
  uint64_t round_ = 0;
};

}  // namespace host
