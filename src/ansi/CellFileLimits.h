#pragma once
#include <algorithm>
#include <cstdint>

// How far a picture may reach. A few hostile bytes can move the cursor a
// long way down, or a huge file be one endless run of text, and every line
// above the cursor is a line of the cell file: pictures end here long before
// the disk or the 32-bit cell positions do, and far beyond any real piece.
constexpr int32_t MaxCellFileLines = 1'000'000;
// The cell file's largest size: a million lines of 80 cells, 160 MB. Wider
// pictures get fewer lines.
constexpr int64_t MaxCellFileBytes = int64_t{MaxCellFileLines} * 80 * 2;

// The lines of `lineWidth` cells a cell file may hold, with `diskFree` bytes
// free on its disk (-1: not known). A quarter of the free space stays free,
// for the rest of the system, so a picture never fills the disk.
constexpr int32_t CellFileLines(int64_t diskFree, int16_t lineWidth) {
  int64_t bytes = MaxCellFileBytes;
  if (diskFree >= 0) bytes = std::min(bytes, diskFree - diskFree / 4);
  const int64_t lines = bytes / (int64_t{lineWidth} * 2);
  return static_cast<int32_t>(std::min<int64_t>(lines, MaxCellFileLines));
}
