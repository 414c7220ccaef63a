#pragma once
#include <cstdint>

#include "pc/Registers.h"

namespace pc {

// The mouse driver behind INT 33h: position in driver pixels (a text cell is
// 8 x 8), the button mask and the pointer's visibility counter (shown only
// at 0). The host moves it by text cell.
class Mouse {
 public:
  static constexpr int CellPixels = 8;

  // INT 33h. Returns true when the call moved the pointer; showing and
  // hiding count only through what the screen then shows.
  bool Interrupt(Registers& regs, int rows, int columns);

  void Reset(int rows, int columns);
  void Show() {
    if (counter_ < 0) ++counter_;
  }
  void Hide() {
    if (counter_ > MinCounter) --counter_;
  }
  void MoveTo(int x, int y, int rows, int columns);
  void MoveToCell(int column, int row, int rows, int columns);
  void SetButtons(uint16_t buttons) { buttons_ = buttons & 7; }

  int16_t X() const { return x_; }
  int16_t Y() const { return y_; }
  uint16_t Buttons() const { return buttons_; }
  bool PointerVisible() const { return counter_ == 0; }
  int Counter() const { return counter_; }

 private:
  static constexpr int MinCounter = -32768;

  int16_t x_ = 0, y_ = 0;
  uint16_t buttons_ = 0;
  int counter_ = -1;  // hidden until the program shows it
};

}  // namespace pc
