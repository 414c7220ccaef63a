#include "viewer/ShownRows.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::size_t CellBytes = 2;
constexpr std::array<uint8_t, CellBytes> BlackBlank{' ', 0x00};

// A picture narrower than the screen leaves the rest of each row it shows
// black, as the screen around the picture is.
void BlankRowEnds(std::span<uint8_t> screen, int32_t rows, uint16_t shown) {
  for (int32_t row = 0; row < rows; ++row) {
    for (std::size_t column = shown; column < PageSpan::ScreenColumns; ++column) {
      const std::size_t cell = static_cast<std::size_t>(row) * PageSpan::ScreenColumns + column;
      std::ranges::copy(BlackBlank, screen.subspan(cell * CellBytes, CellBytes).begin());
    }
  }
}
}  // namespace

// A picture as wide as the screen is one run of cells for the whole page;
// any other width takes a run per line.
void CopyShownRows(CellSource& source, const PageSpan& span, std::span<uint8_t> dest,
                   uint16_t destColumns) {
  const uint16_t shown = span.ShownColumns();
  const auto rows = static_cast<std::size_t>(span.Rows());
  if (shown == span.LineWidth() && destColumns == span.LineWidth()) {
    source.Copy(span.RowStart(0), dest.first(rows * shown * CellBytes));
    return;
  }
  for (std::size_t row = 0; row < rows; ++row)
    source.Copy(span.RowStart(static_cast<int32_t>(row)),
                dest.subspan(row * destColumns * CellBytes, shown * CellBytes));
}

void PaintRowsAtOnce(CellSource& source, const PageSpan& span, std::span<uint8_t> screen) {
  CopyShownRows(source, span, screen, PageSpan::ScreenColumns);
  BlankRowEnds(screen, span.Rows(), span.ShownColumns());
}

void PaintScreenAtOnce(CellSource& source, const PageSpan& span, std::span<uint8_t> screen) {
  PaintRowsAtOnce(source, span, screen);
  const std::size_t painted = static_cast<std::size_t>(span.Rows()) * PageSpan::ScreenColumns;
  for (std::size_t cell = painted; cell < screen.size() / CellBytes; ++cell)
    std::ranges::copy(BlackBlank, screen.subspan(cell * CellBytes, CellBytes).begin());
}
