#pragma once
#include <algorithm>
#include <cstdint>

#include "platform/Dos.h"

// Cells on their way to the cell file. Cells written one after the other
// gather into a run that goes to the file with one positioned write; a cell
// written again while still in the run replaces it there. The file ends up
// exactly as if every cell had been written on its own, in order, at a
// fraction of the cost per cell.
class CellRun {
 public:
  static constexpr int32_t Capacity = 4096;   // cells

  // `count` equal cells from cell `pos` on.
  void Put(dos::File& file, int32_t pos, uint8_t ch, uint8_t attr, int32_t count = 1) {
    while (count > 0) {
      int32_t offset = pos - start_;
      if (offset < 0 || offset > length_ || offset == Capacity) {
        Flush(file);
        start_ = pos;
        offset = 0;
      }
      const int32_t n = std::min(count, Capacity - offset);
      for (uint8_t* cell = cells_ + 2 * offset; cell != cells_ + 2 * (offset + n); cell += 2) {
        cell[0] = ch;
        cell[1] = attr;
      }
      length_ = std::max(length_, offset + n);
      pos += n;
      count -= n;
    }
  }

  // Writes the run out; a failure stays pending like any other write's.
  void Flush(dos::File& file) {
    if (length_ == 0) return;
    dos::Seek(file, start_);
    dos::BlockWrite(file, cells_, static_cast<uint16_t>(length_));
    length_ = 0;
  }

 private:
  int32_t start_ = 0;
  int32_t length_ = 0;
  uint8_t cells_[2 * Capacity];
};
