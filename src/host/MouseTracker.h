#pragma once
#include <functional>
#include <vector>

#include "host/ControlSequence.h"
#include "pc/Host.h"

namespace host {

// Turns the terminal's mouse reports (SGR "CSI < b ; x ; y M/m", and the
// older X10 "CSI M b x y") into pointer moves and button changes, keeping
// the position and the buttons held between reports.
class MouseTracker {
 public:
  enum class Wheel : uint8_t { None, Up, Down };

  // Complete when the sequence is a mouse report; appends a MouseMove when
  // the cell changed and a MouseButtons when the buttons did, and tells
  // whether it was a turn of the wheel.
  Match Take(const ControlSequence& sequence, std::vector<pc::InputEvent>& events, Wheel& wheel);
  // Where the PC's screen starts in the terminal (0-based); a report in the
  // border counts at the screen's nearest edge.
  void SetOrigin(int column, int row) {
    originColumn_ = column;
    originRow_ = row;
  }
  // Where the screen is a picture of other cells than the terminal's: the
  // PC cell under each terminal cell (0-based, from the origin); none for
  // cell by cell.
  void SetMapping(std::function<int(int)> column, std::function<int(int)> row) {
    mapColumn_ = std::move(column);
    mapRow_ = std::move(row);
  }

 private:
  void Apply(int code, int column, int row, bool released, std::vector<pc::InputEvent>& events,
             Wheel& wheel);

  bool placed_ = false;
  int column_ = 0, row_ = 0;
  int originColumn_ = 0, originRow_ = 0;
  uint16_t buttons_ = 0;
  std::function<int(int)> mapColumn_, mapRow_;
};

}  // namespace host
