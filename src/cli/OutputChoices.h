#pragma once

// What --print writes, chosen on the command line or in the settings file.
namespace cli {

enum class OutputFormat {
  Utf8,  // rows of glyphs with colour sequences, for terminals and pagers
  Bin,   // the raw 2-byte cells, for tools that read cell images
  Png,   // a picture drawn with the PC's glyphs
};

enum class ColourDepth {
  TrueColour,  // the exact VGA palette
  Xterm256,    // the nearest colours of the fixed 256-colour palette
  Ansi16,      // the terminal's own sixteen colours
};

// The shape of a picture's pixels.
enum class AspectChoice {
  Legacy,  // as tall as the 4:3 screen made them, 1.35 times their width
  Square,
};

// How the screen reaches a terminal that can show images.
enum class GraphicsChoice {
  Off,    // as text, always
  Auto,   // as pixels where the terminal answers that it can show them
  Sixel,  // as pixels in sixel images
  Kitty,  // as pixels in the kitty terminal's images
};

}  // namespace cli
