/*
 * Passes each look on to the live cell writer.
 */
#include "ansi/CellsSoFar.h"

#include "ansi/CellWriter.h"

int16_t CellsSoFar::LineWidth() const { return cells_.LineWidth(); }
// Despite the const, this first writes out any pending run.
int32_t CellsSoFar::Count() const { return cells_.Written(); }
void CellsSoFar::Copy(int32_t pos, uint16_t count, uint8_t* dest) const {
  cells_.ReadBack(pos, count, dest);
}
