/*
 * Builds candidate sequences for a cursor move and keeps the shortest. AppendCursorMove weighs one
 * absolute move against a vertical step followed by a horizontal one, each already in its own
 * shortest form.
 */
#include "host/CursorMoves.h"

namespace host {
namespace {

// A count of 1 is the terminal's default and is left out.
std::string Csi(int count, char final) {
  return "\x1b[" + (count == 1 ? std::string() : std::to_string(count)) + final;
}

std::string Absolute(int row, int column) {
  if (column == 0)
    return row == 0 ? std::string("\x1b[H") : "\x1b[" + std::to_string(row + 1) + "H";
  return "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
}

std::string Horizontal(int fromColumn, int column) {
  if (column == fromColumn) return {};
  if (column == 0) return "\r";
  if (column == fromColumn - 1) return "\b";
  std::string relative =
      column > fromColumn ? Csi(column - fromColumn, 'C') : Csi(fromColumn - column, 'D');
  // Terminal columns count from 1. From column 20 to 5, "ESC [ 15 D" takes 5 bytes and "ESC [ 6 G"
  // 4, so the absolute form wins.
  std::string absolute = "\x1b[" + std::to_string(column + 1) + 'G';
  return relative.size() <= absolute.size() ? relative : absolute;
}

std::string Vertical(int fromRow, int row) {
  if (row == fromRow) return {};
  if (row == fromRow + 1) return "\n";
  std::string relative = row > fromRow ? Csi(row - fromRow, 'B') : Csi(fromRow - row, 'A');
  std::string absolute = "\x1b[" + std::to_string(row + 1) + 'd';
  return relative.size() <= absolute.size() ? relative : absolute;
}

}  // namespace

void AppendCursorMove(std::string& out, int fromRow, int fromColumn, int row, int column) {
  std::string best = Absolute(row, column);
  // From (3, 10) to (4, 0), "\n\r" takes 2 bytes against 4 for "ESC [ 5 H"; a known position that
  // is already the target appends nothing.
  if (fromRow >= 0 && fromColumn >= 0) {
    std::string relative = Vertical(fromRow, row) + Horizontal(fromColumn, column);
    if (relative.size() < best.size()) best = std::move(relative);
  }
  out += best;
}

}  // namespace host
