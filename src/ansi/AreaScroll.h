#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>

// The rows an area's scroll leaves to be blanked: `Count` of them from `Top`.
struct BlankedRows {
  int32_t Top, Count;
};

// Scrolls the `rows` rows of an area from `top` up by `lines` (down when
// negative), the same on every canvas: `moveRow(from, to)` for each row that
// stays, in the order that reads each row before anything is written over
// it. A scroll of none, or of the whole area or more, moves nothing and
// blanks it all.
template <class MoveRow>
BlankedRows ScrollAreaRows(int32_t top, int32_t rows, int32_t lines, MoveRow moveRow) {
  const auto moved = static_cast<int32_t>(std::min<int64_t>(std::abs(int64_t{lines}), rows));
  if (lines == 0 || moved == rows) return {top, rows};
  for (int32_t i = 0; i < rows - moved; ++i) {
    const int32_t to = lines > 0 ? top + i : top + rows - 1 - i;
    moveRow(lines > 0 ? to + moved : to - moved, to);
  }
  return {lines > 0 ? top + rows - moved : top, moved};
}
