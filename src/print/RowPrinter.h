#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "cli/OutputChoices.h"
#include "pc/CodePage.h"
#include "pc/VgaPalette.h"
#include "print/GlyphTable.h"
#include "print/OutputBuffer.h"

namespace print {

// Turns rows of 2-byte (character, attribute) cells into UTF-8 for a
// terminal: each character as the glyph the PC's screen shows, colours as
// SGR sequences, written only where they change, and every row ended with
// a reset and a line end so that a pager or a prompt after it starts clean.
// Trailing blanks on black are left out: they show as nothing anyway.
class RowPrinter {
 public:
  // brightBackgrounds: attribute bit 7 is a bright background, as the view
  // shows it in extended colours; otherwise it blinks (SGR 5). The
  // attributes name the colours of `palette`, shown exactly where the depth
  // allows and as the nearest the terminal has otherwise; the character
  // bytes are those of the code page `characters`.
  RowPrinter(cli::ColourDepth depth, bool brightBackgrounds,
             const std::array<pc::Rgb, 16>& palette = pc::VgaPalette,
             pc::CodePage characters = pc::CodePage::Cp437);

  void PrintRow(std::span<const uint8_t> cells, OutputBuffer& out) const;

  // The longest output a row of so many cells can take.
  static std::size_t LongestRow(std::size_t cells);

 private:
  struct Sequence {
    char Bytes[16] = {};  // "48;2;255;255;255" at most
    uint8_t Length = 0;
  };
  struct Pen {
    int Foreground = -1, Background = -1;  // -1: the terminal's default
    bool Blinking = false;
  };
  char* ChangePen(Pen& pen, const Pen& wanted, char* at) const;

  bool brightBackgrounds_;
  Sequence foreground_[16], background_[16];
  GlyphTable glyphs_;
};

}  // namespace print
