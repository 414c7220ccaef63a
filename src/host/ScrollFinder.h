#pragma once
#include <optional>
#include <vector>

#include "host/Picture.h"

namespace host {

// A band of rows whose content moves by Lines rows: up when Lines > 0 (new
// rows enter at the band's foot), down when Lines < 0 (they enter at its
// head). Rows are 0-based, Top and Bottom both inside the band.
struct Scroll {
  int Top = 0, Bottom = 0;
  int Lines = 0;
  bool operator==(const Scroll&) const = default;
};

// Paging moves a picture by a line or two; a larger move leaves too little
// of the old picture to be worth finding.
inline constexpr int LongestScroll = 3;

// The scroll that turns more of shown (columns x rows cells) into wanted
// than any other, when it saves more than the scroll and a redraw of the
// rows that enter cost; nothing otherwise.
std::optional<Scroll> FindScroll(const std::vector<DrawnCell>& shown,
                                 const std::vector<DrawnCell>& wanted, int columns, int rows);

// Moves the rows of cells as the terminal moves them; the rows that enter
// are not drawn yet (DrawnCell{}), whatever blank the terminal put there.
void ApplyScroll(std::vector<DrawnCell>& cells, int columns, const Scroll& scroll);

}  // namespace host
