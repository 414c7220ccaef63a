#pragma once
#include <cstdint>
#include <span>

#include "cli/OutputChoices.h"
#include "print/GlyphTable.h"
#include "print/OutputBuffer.h"
#include "print/TextLayout.h"

namespace print {

// A plain text printed as the text view shows it, fed in pieces. As UTF-8:
// the glyphs, whole lines, no colours (the view's white on black is the
// person's terminal's own colours here). As cells: 80 to a row in the
// view's white on black, longer lines cut as the view cuts them.
class TextPrinter {
 public:
  TextPrinter(cli::OutputFormat format, OutputBuffer& out);

  void Print(std::span<const uint8_t> bytes);
  void Finish();

 private:
  void PrintGlyphs(std::span<const uint8_t> bytes);
  void PrintCells(std::span<const uint8_t> bytes);
  // Writes at `at`; the end of what it wrote.
  char* EndCellRow(char* at);

  cli::OutputFormat format_;
  OutputBuffer& out_;
  TextLayout layout_;
  GlyphTable glyphs_;
  int cellColumn_ = 0;
};

}  // namespace print
