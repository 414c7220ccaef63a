#pragma once
#include <cstdint>
#include <vector>

#include "pc/VgaPalette.h"

// The colours of a picture that has more than the sixteen its cells'
// attributes can name, as TundraDraw's 24-bit colours: each cell's
// foreground and background exactly, by the cell's place in the cell file.
// A cell past the table's end keeps the colours the canvas grows by.
struct ExactColours {
  struct Pair {
    pc::Rgb Foreground, Background;
  };
  Pair Blank;
  std::vector<Pair> Cells;

  const Pair& At(std::size_t cell) const { return cell < Cells.size() ? Cells[cell] : Blank; }
};
