#include "host/ScrollFinder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace host {
namespace {

// A scroll costs a few sequences and a fresh start for colours and cursor:
// it must spare the redraw of more cells than that.
constexpr int LeastSaving = 32;

static_assert(std::has_unique_object_representations_v<DrawnCell>, "rows are compared as bytes");

int Differences(const DrawnCell* a, const DrawnCell* b, int columns) {
  if (std::memcmp(a, b, sizeof(DrawnCell) * columns) == 0) return 0;
  int count = 0;
  for (int column = 0; column < columns; ++column) count += a[column] != b[column];
  return count;
}

}  // namespace

std::optional<Scroll> FindScroll(const std::vector<DrawnCell>& shown,
                                 const std::vector<DrawnCell>& wanted, int columns, int rows) {
  const auto row = [columns](const std::vector<DrawnCell>& cells, int r) {
    return cells.data() + r * columns;
  };
  std::vector<int> unmoved(rows);  // the cells to redraw when nothing moves
  for (int r = 0; r < rows; ++r) unmoved[r] = Differences(row(wanted, r), row(shown, r), columns);

  std::optional<Scroll> best;
  int bestSaving = LeastSaving - 1;
  for (const int direction : {1, -1}) {
    // A band moving down is a band moving up when the rows are counted from
    // the bottom: walk them in the direction the content moves.
    const auto at = [direction, rows](int i) { return direction > 0 ? i : rows - 1 - i; };
    for (int lines = 1; lines <= LongestScroll; ++lines) {
      // The best run of moved rows ending at row i (the band's content
      // without its entering rows), and where it starts.
      int run = 0, start = 0;
      for (int i = 0; i + lines < rows; ++i) {
        const int gain =
            unmoved[at(i)] - Differences(row(wanted, at(i)), row(shown, at(i + lines)), columns);
        if (run <= 0) {
          run = gain;
          start = i;
        } else {
          run += gain;
        }
        int entering = 0;
        for (int e = i + 1; e <= i + lines; ++e) entering += columns - unmoved[at(e)];
        if (run - entering > bestSaving) {
          bestSaving = run - entering;
          const int head = at(start), foot = at(i + lines);
          best = Scroll{std::min(head, foot), std::max(head, foot), direction * lines};
        }
      }
    }
  }
  return best;
}

void ApplyScroll(std::vector<DrawnCell>& cells, int columns, const Scroll& scroll) {
  const auto top = cells.begin() + scroll.Top * columns;
  const auto end = cells.begin() + (scroll.Bottom + 1) * columns;
  const auto moved = std::abs(scroll.Lines) * columns;
  if (scroll.Lines > 0) {
    std::move(top + moved, end, top);
    std::fill(end - moved, end, DrawnCell{});
  } else {
    std::move_backward(top, end - moved, end);
    std::fill(top, top + moved, DrawnCell{});
  }
}

}  // namespace host
