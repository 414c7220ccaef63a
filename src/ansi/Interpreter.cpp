#include "ansi/Interpreter.h"

#include "ansi/CellWriter.h"
#include "ansi/SourceWindow.h"

// The look rides on the question the window already asks once a block, so
// that a conversion pays for it per block read, never per byte or per cell.
void Interpreter::ShowCellsWritten(SourceWindow& source, CellWriter& cells,
                                   bool brightBackgrounds) const {
  if (!cellsWritten_) return;
  source.SetStopAsked([this, &cells, brightBackgrounds] {
    cellsWritten_(CellsSoFar(cells, brightBackgrounds));
    return stopAsked_ && stopAsked_();
  });
}
