#pragma once
#include <optional>

#include "host/ControlSequence.h"
#include "pc/Keys.h"

namespace host {

struct KeyReport {
  enum class Event : uint8_t { Press, Repeat, Release };
  pc::KeyInfo Key;
  Event Type = Event::Press;
};

// The key a control sequence reports, in every encoding xterm-like terminals
// send: CSI and SS3 cursor and function keys with xterm's modifier parameter,
// the VT220 "CSI n ~" keys, rxvt's and the Linux console's variants, xterm's
// "CSI 27 ; m ; c ~" and the kitty keyboard protocol (CSI ... u and its
// event types). Nothing for a sequence that is no key.
std::optional<KeyReport> DecodeKeySequence(const ControlSequence& sequence);

}  // namespace host
