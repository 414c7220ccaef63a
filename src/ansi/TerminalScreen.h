#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The cells of a terminal's screen of a fixed size, 2-byte (character,
// attribute) records a row after the other, as a piece played onto it has
// left them so far.
class TerminalScreen {
 public:
  static constexpr std::size_t CellBytes = 2;

  // A screen of blanks in `blank`.
  TerminalScreen(int16_t width, int16_t rows, uint8_t blank)
      : width_(width),
        rows_(rows),
        cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows) * CellBytes) {
    Fill(0, static_cast<int32_t>(width) * rows, blank);
  }

  int16_t Width() const { return width_; }
  int16_t Rows() const { return rows_; }
  // Row `row` of the screen, `Width` cells.
  std::span<const uint8_t> Row(int32_t row) const {
    return std::span(cells_).subspan(RowStart(row), static_cast<std::size_t>(width_) * CellBytes);
  }

  void Put(int32_t pos, uint8_t ch, uint8_t attr) {
    cells_[static_cast<std::size_t>(pos) * CellBytes] = ch;
    cells_[static_cast<std::size_t>(pos) * CellBytes + 1] = attr;
  }
  // Blanks in `attr` over `count` cells from `pos` on.
  void Fill(int32_t pos, int32_t count, uint8_t attr) {
    for (int32_t i = 0; i < count; ++i) Put(pos + i, ' ', attr);
  }
  // Every row moves up by one; the bottom row becomes blanks in `blank`.
  void ScrollUp(uint8_t blank);

 private:
  std::size_t RowStart(int32_t row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) * CellBytes;
  }

  int16_t width_;
  int16_t rows_;
  std::vector<uint8_t> cells_;
};
