#pragma once
#include <cstring>
#include <vector>

#include "pc/Host.h"

namespace pc {

// A copy of what a display showed, to tell whether the screen has changed
// since: the cells, and the cursor and pointer where they are visible.
class ScreenSnapshot {
 public:
  void Take(const Display& d) {
    state_ = d;
    state_.Cells = nullptr;
    cells_.assign(d.Cells, d.Cells + CellBytes(d));
    valid_ = true;
  }
  void Forget() { valid_ = false; }

  bool Matches(const Display& d) const {
    if (!valid_) return false;
    const Display& s = state_;
    const bool sameState =
        d.Rows == s.Rows && d.Monochrome == s.Monochrome && d.BlinkEnabled == s.BlinkEnabled &&
        d.CursorVisible == s.CursorVisible &&
        (!d.CursorVisible || (d.CursorRow == s.CursorRow && d.CursorColumn == s.CursorColumn)) &&
        d.PointerVisible == s.PointerVisible && d.Colours == s.Colours &&
        d.Characters == s.Characters && d.Glyphs == s.Glyphs &&
        d.NineDotColumns == s.NineDotColumns && d.LineGraphics == s.LineGraphics &&
        (!d.PointerVisible || (d.PointerRow == s.PointerRow && d.PointerColumn == s.PointerColumn));
    return sameState && std::memcmp(d.Cells, cells_.data(), cells_.size()) == 0;
  }

 private:
  static size_t CellBytes(const Display& d) { return static_cast<size_t>(d.Rows) * 80 * 2; }

  bool valid_ = false;
  Display state_;
  std::vector<uint8_t> cells_;
};

}  // namespace pc
