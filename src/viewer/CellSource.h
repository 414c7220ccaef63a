#pragma once
#include <cstdint>
#include <span>

// Where a page's cells come from: the cell image of a converted picture, or
// the cells of a conversion still under way. Cells are 2-byte (character,
// attribute) records.
class CellSource {
 public:
  virtual ~CellSource() = default;
  // Copies the cells from cell `first` on into `dest`, as many as it holds.
  // May let pc::RunTimeError through (a failed read of the cell file).
  virtual void Copy(int32_t first, std::span<uint8_t> dest) = 0;
};
