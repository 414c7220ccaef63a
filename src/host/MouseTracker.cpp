#include "host/MouseTracker.h"

#include <algorithm>

namespace host {
namespace {

// The low two bits of a report's button code name the button; 3 means none.
constexpr uint16_t ButtonBits[4] = {1, 4, 2, 0};  // left, middle, right: as the mouse driver counts
constexpr int MotionBit = 32, WheelBit = 64, ExtraButtonBit = 128;
constexpr int X10Offset = 32;

}  // namespace

Match MouseTracker::Take(const ControlSequence& s, std::vector<pc::InputEvent>& events,
                         Wheel& wheel) {
  wheel = Wheel::None;
  if (s.Introducer != '[') return Match::NotMine;
  if (s.Private == '<' && (s.Final == 'M' || s.Final == 'm')) {
    Apply(s.Parameter(0), s.Parameter(1, 0, 1), s.Parameter(2, 0, 1), s.Final == 'm', events,
          wheel);
    return Match::Complete;
  }
  if (!s.Private && s.Parameters.empty() && s.Final == 'M' && s.Raw.size() >= 3) {
    const auto raw = [&](size_t fromEnd) {
      return static_cast<uint8_t>(s.Raw[s.Raw.size() - fromEnd]) - X10Offset;
    };
    const int code = raw(3);
    // X10 reports every release as "button 3" without saying which.
    const bool released = (code & 3) == 3 && !(code & (MotionBit | WheelBit));
    Apply(code, raw(2), raw(1), false, events, wheel);
    if (released && buttons_) {
      buttons_ = 0;
      events.push_back({.Type = pc::InputEvent::Kind::MouseButtons, .Buttons = 0});
    }
    return Match::Complete;
  }
  return Match::NotMine;
}

void MouseTracker::Apply(int code, int column, int row, bool released,
                         std::vector<pc::InputEvent>& events, Wheel& wheel) {
  column = std::max(column - 1 - originColumn_, 0);
  row = std::max(row - 1 - originRow_, 0);
  if (mapColumn_) column = mapColumn_(column);
  if (mapRow_) row = mapRow_(row);
  if (!placed_ || column != column_ || row != row_) {
    placed_ = true;
    column_ = column;
    row_ = row;
    events.push_back({.Type = pc::InputEvent::Kind::MouseMove,
                      .Column = static_cast<uint16_t>(column),
                      .Row = static_cast<uint16_t>(row)});
  }
  if (code < 0 || (code & ExtraButtonBit)) return;
  const uint16_t button = ButtonBits[code & 3];
  uint16_t buttons = buttons_;
  if (code & WheelBit) {
    if ((code & 3) == 0) wheel = Wheel::Up;
    if ((code & 3) == 1) wheel = Wheel::Down;
    return;
  }
  if (code & MotionBit) {
    // Motion with no button held also repairs a release the terminal never
    // reported (a button let go outside the window).
    if (button == 0) buttons = 0;
  } else if (released) {
    buttons &= static_cast<uint16_t>(~button);
  } else {
    buttons |= button;
  }
  if (buttons != buttons_) {
    buttons_ = buttons;
    events.push_back({.Type = pc::InputEvent::Kind::MouseButtons, .Buttons = buttons});
  }
}

}  // namespace host
