#pragma once
#include <string>

#include "VirtualTerminal.h"
#include "host/ScreenRenderer.h"

// Where the terminal does not show the picture as a fresh renderer draws it
// on a cleared terminal of the same size, the border around it included, in
// words; empty when it does.
inline std::string PictureDifference(const VirtualTerminal& terminal,
                                     const host::TerminalPicture& picture, bool trueColour) {
  host::ScreenRenderer reference(trueColour);
  VirtualTerminal expected(terminal.Columns(), terminal.Rows());
  std::string whole;
  reference.Render(picture, whole);
  expected.Write(whole);
  for (int row = 0; row < terminal.Rows(); ++row) {
    for (int column = 0; column < terminal.Columns(); ++column) {
      const auto& got = terminal.At(column, row);
      const auto& want = expected.At(column, row);
      if (got.Glyph != want.Glyph || got.Background != want.Background ||
          (want.Glyph != " " && got.Foreground != want.Foreground)) {
        return "at " + std::to_string(column) + "," + std::to_string(row) + ": '" + got.Glyph +
               "' " + got.Foreground + "/" + got.Background + " instead of '" + want.Glyph + "' " +
               want.Foreground + "/" + want.Background;
      }
    }
  }
  if (terminal.CursorShown() != picture.CursorShown) return "cursor shown or hidden";
  if (picture.CursorShown && (terminal.CursorRow() != expected.CursorRow() ||
                              terminal.CursorColumn() != expected.CursorColumn())) {
    return "cursor at " + std::to_string(terminal.CursorColumn()) + "," +
           std::to_string(terminal.CursorRow());
  }
  return "";
}
