#pragma once
#include <string>

namespace host {

// Appends the shortest sequence that takes the terminal's cursor from
// (fromRow, fromColumn) to (row, column), all 0-based; a negative fromRow or
// fromColumn means the position is not known. Assumes the terminal does not
// translate line feeds (raw mode) and that the target row exists, so a line
// feed never scrolls.
void AppendCursorMove(std::string& out, int fromRow, int fromColumn, int row, int column);

}  // namespace host
