#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>

#include "cli/OutputChoices.h"
#include "pc/VgaPalette.h"
#include "print/OutputBuffer.h"

namespace print {

// What a piece's colours mean: attribute bit 7, and the sixteen colours its
// attributes name, the PC's own unless the piece brings its palette.
struct PieceColours {
  bool BrightBackgrounds = false;
  std::array<pc::Rgb, 16> Palette = pc::VgaPalette;
};

// What printing needs of the program: its verdict on a file and its reading
// of ANSI art, exactly as the view would have them.
class PieceReader {
 public:
  // Hands on whole rows of 2-byte cells, width cells to a row.
  using RowSink = std::function<void(std::span<const uint8_t> rows, int width)>;

  virtual ~PieceReader() = default;
  // Whether the file is ANSI art; an error text when it cannot be read.
  virtual std::string Recognize(const std::string& path, bool& isAnsi) = 0;
  // Interprets the art into rows, in order; `colours` says what its
  // attributes mean, set before the first row. An error text when that
  // failed.
  virtual std::string Interpret(const std::string& path, PieceColours& colours,
                                const RowSink& rows) = 0;
};

struct PrintChoices {
  cli::OutputFormat Format = cli::OutputFormat::Utf8;
  cli::ColourDepth Depth = cli::ColourDepth::TrueColour;
};

// Prints each file in turn to out; a file that cannot be read is named on
// errors and the others still print. 0 when every file printed, else 1.
int PrintFiles(std::span<const std::string> paths, const PrintChoices& choices, PieceReader& reader,
               OutputBuffer& out, std::FILE* errors);

}  // namespace print
