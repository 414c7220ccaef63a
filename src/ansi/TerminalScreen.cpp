#include "ansi/TerminalScreen.h"

#include <algorithm>

void TerminalScreen::ScrollUp(uint8_t blank) {
  std::copy(cells_.begin() + static_cast<std::ptrdiff_t>(RowStart(1)), cells_.end(),
            cells_.begin());
  Fill((rows_ - 1) * width_, width_, blank);
}
