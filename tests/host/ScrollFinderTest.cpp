/*
 * Checks that host::FindScroll recognises a band of rows that moved up or down, and that
 * host::ApplyScroll replays such a move. For each case two random screens are drawn from one
 * generator, and rows of the first are copied into the second at the case's offset. FindScroll
 * must then name that offset or give nothing. Where a scroll is expected, it is applied to the
 * first screen and the cells that still differ are counted.
 */
#include "host/ScrollFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>

namespace {

constexpr int Columns = 80, Rows = 25;

// Rows of busy art: every row differs from every other.
std::vector<host::DrawnCell> BusyRows(std::mt19937& random) {
  std::vector<host::DrawnCell> cells(Columns * Rows);
  for (auto& cell : cells) {
    cell = {static_cast<uint8_t>('!' + random() % 90), static_cast<uint8_t>(random() % 16),
            static_cast<uint8_t>(random() % 8)};
  }
  return cells;
}

TEST(ScrollFinder, FindsTheBandThatMoved) {
  const struct {
    const char* What;
    int Top, Bottom, Lines;  // how the picture moves; Lines 0: not at all
    int Touched;             // cells changed afterwards in the band's middle row
    std::optional<host::Scroll> Expected;
  } cases[] = {
      {"the screen up a line", 0, 24, 1, 0, host::Scroll{0, 24, 1}},
      {"the screen down three", 0, 24, -3, 0, host::Scroll{0, 24, -3}},
      {"a band between a menu and a status line", 1, 23, 2, 0, host::Scroll{1, 23, 2}},
      {"a band with the pointer over it", 0, 24, 1, 1, host::Scroll{0, 24, 1}},
      {"four lines: too far to look for", 0, 24, 4, 0, std::nullopt},
      {"nothing moved", 0, 24, 0, 5, std::nullopt},
  };
  for (const auto& c : cases) {
    std::mt19937 random(3);
    const std::vector<host::DrawnCell> shown = BusyRows(random);
    std::vector<host::DrawnCell> wanted = BusyRows(random);  // the rows that enter
    const auto copyRow = [&](int from, int to) {
      std::copy_n(shown.begin() + from * Columns, Columns, wanted.begin() + to * Columns);
    };
    for (int row = 0; row < Rows; ++row) {
      const bool inBand = row >= c.Top && row <= c.Bottom;
      const int from = inBand ? row + c.Lines : row;
      if (!inBand || (from >= c.Top && from <= c.Bottom)) copyRow(from, row);
    }
    for (int column = 0; column < c.Touched; ++column)
      wanted[12 * Columns + column * 7].Background ^= 1;
    EXPECT_EQ(host::FindScroll(shown, wanted, Columns, Rows), c.Expected) << c.What;

    if (c.Expected) {
      std::vector<host::DrawnCell> scrolled = shown;
      host::ApplyScroll(scrolled, Columns, *c.Expected);
      int different = 0;
      for (size_t i = 0; i < scrolled.size(); ++i) different += scrolled[i] != wanted[i];
      // For one line up with one touched cell this is 1 * 80 + 1 = 81.
      EXPECT_EQ(different, std::abs(c.Lines) * Columns + c.Touched)
          << c.What << ": only the entering rows are left";
    }
  }

  // A sparse screen (the main screen's blank rows) gains nothing by a scroll.
  std::vector<host::DrawnCell> blank(Columns * Rows, {' ', host::AnyColour, 1});
  std::vector<host::DrawnCell> typed = blank;
  typed[5 * Columns + 3] = {'A', 15, 1};
  EXPECT_EQ(host::FindScroll(blank, typed, Columns, Rows), std::nullopt);
}

}  // namespace
