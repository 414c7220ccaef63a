#include "ansi/Interpreter.h"

#include "ansi/CellWriter.h"
#include "ansi/SourceWindow.h"

// The look rides on the question the window already asks once a block, so
// that a conversion pays for it per block read, never per byte or per cell.
void Interpreter::ShowCellsWritten(SourceWindow& source, CellWriter& cells,
                                   bool brightBackgrounds) const {
  if (!CellsWritten) return;
  source.SetStopAsked([this, &cells, brightBackgrounds] {
    CellsWritten(CellsSoFar(cells, brightBackgrounds));
    return StopAsked && StopAsked();
  });
}
