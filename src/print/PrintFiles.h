#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "ansi/ExactColours.h"
#include "cli/OutputChoices.h"
#include "pc/CodePage.h"
#include "pc/VgaPalette.h"
#include "pixels/BitmapFont.h"
#include "print/OutputBuffer.h"
#include "print/PictureChoices.h"

namespace print {

// What printing needs of the program: its verdict on a file and its reading
// of ANSI art, exactly as the view would have them.
class PieceReader {
 public:
  // Hands on whole rows of 2-byte cells, width cells to a row.
  using RowSink = std::function<void(std::span<const uint8_t> rows, int width)>;

  // What is known of a piece before its first row.
  struct Shape {
    bool BrightBackgrounds = false;  // what attribute bit 7 means for it
    int32_t Rows = 0;
    uint8_t SauceFlags = 0;  // its record's flags; 0 without one
    // The sixteen colours its attributes name: the PC's own unless the
    // piece brings its palette.
    std::array<pc::Rgb, 16> Palette = pc::VgaPalette;
    std::string FontName{};  // the font its record names; empty without one
    // The glyphs it brings with it (256, or 512 that attribute bit 3 picks
    // from), in place of the PC's.
    std::optional<pixels::BitmapFont> OwnFont{};
    // Its colours beyond the sixteen its attributes name, exactly: each
    // cell's foreground and background by its place among the cells.
    std::shared_ptr<const ExactColours> Exact{};
    // The code page whose characters its cells are.
    pc::CodePage Characters = pc::CodePage::Cp437;
  };

  virtual ~PieceReader() = default;
  // Whether the file is ANSI art; an error text when it cannot be read.
  virtual std::string Recognize(const std::string& path, bool& isAnsi) = 0;
  // Interprets the art into rows, in order, with shape set before the
  // first of them. An error text when that failed.
  virtual std::string Interpret(const std::string& path, Shape& shape, const RowSink& rows) = 0;
};

struct PrintChoices {
  PrintChoices(cli::OutputFormat format = cli::OutputFormat::Utf8,
               cli::ColourDepth depth = cli::ColourDepth::TrueColour)
      : Format(format), Depth(depth) {}

  cli::OutputFormat Format;
  cli::ColourDepth Depth;
  PictureChoices Picture;  // for png
  // For png: the folder each picture is written to, or with one file the
  // picture's own name; empty for standard output.
  std::string OutputPath;
};

// Prints each file in turn to out; a file that cannot be read is named on
// errors and the others still print. 0 when every file printed, else 1.
int PrintFiles(std::span<const std::string> paths, const PrintChoices& choices, PieceReader& reader,
               OutputBuffer& out, std::FILE* errors);

}  // namespace print
