#pragma once
#include <algorithm>
#include <cstdint>

// The cells of a picture a page shows, clamped once: from a top cell, as
// many whole lines as the screen has rows and the picture has below the
// top, each seen from a left column through no more than the screen's
// width. Every run of cells it names lies inside the picture.
class PageSpan {
 public:
  static constexpr int16_t ScreenColumns = 80;  // in every row count

  PageSpan(int32_t cellCount, int16_t lineWidth, int16_t leftColumn, int32_t top, int32_t rows)
      : lineWidth_(lineWidth),
        leftColumn_(std::clamp<int16_t>(leftColumn, 0, std::max<int16_t>(lineWidth, 0))),
        top_(std::max(top, 0)),
        rows_(lineWidth <= 0
                  ? 0
                  : std::clamp<int32_t>((cellCount - top_) / lineWidth, 0, std::max(rows, 0))),
        shownColumns_(
            static_cast<uint16_t>(std::clamp<int32_t>(lineWidth - leftColumn_, 0, ScreenColumns))) {
  }

  int32_t Rows() const { return rows_; }
  int16_t LineWidth() const { return lineWidth_; }
  // The picture's columns a screen row shows.
  uint16_t ShownColumns() const { return shownColumns_; }
  // The first picture cell row `row` of the page shows.
  int32_t RowStart(int32_t row) const { return top_ + row * lineWidth_ + leftColumn_; }
  // Row `row` of the page alone.
  PageSpan OneRow(int32_t row, int32_t cellCount) const {
    return {cellCount, lineWidth_, leftColumn_, top_ + row * lineWidth_, row < rows_ ? 1 : 0};
  }

 private:
  int16_t lineWidth_;
  int16_t leftColumn_;
  int32_t top_;
  int32_t rows_;
  uint16_t shownColumns_;
};
