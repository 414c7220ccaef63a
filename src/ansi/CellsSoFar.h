#pragma once
#include <cstdint>

class CellWriter;

// The cells a conversion under way has written so far, for a look at them
// before it ends: lines of LineWidth cells from the first cell on, as they
// stand now. A conversion never writes a cell without those before it, so
// they are the picture's first Count cells, though later steps may still
// write over them.
class CellsSoFar {
 public:
  CellsSoFar(CellWriter& cells, bool brightBackgrounds)
      : cells_(cells), brightBackgrounds_(brightBackgrounds) {}

  int16_t LineWidth() const;
  int32_t Count() const;
  // Copies `count` cells from cell `pos` on, 2-byte (character, attribute)
  // records as in the cell file, into `dest`; cells past Count are left as
  // they were there.
  void Copy(int32_t pos, uint16_t count, uint8_t* dest) const;

  // The piece asks for bit 7 as a bright background, as far as is known yet.
  bool BrightBackgrounds() const { return brightBackgrounds_; }

 private:
  CellWriter& cells_;
  bool brightBackgrounds_;
};
