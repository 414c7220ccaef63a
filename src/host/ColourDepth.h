#pragma once

namespace host {

// How many colours the terminal shows, from the fewest.
enum class ColourDepth {
  Eight,      // the eight ANSI colours; bright foregrounds by bold
  Sixteen,    // and their bright forms (SGR 90-97, 100-107)
  Xterm256,   // xterm's 256-colour palette
  TrueColour  // 24-bit colour
};

// What terminfo entry `term` and COLORTERM say. COLORTERM (truecolor or
// 24bit) wins; then the entry's direct-colour capabilities, then its number
// of colours. An entry that cannot be read counts as 256 colours, which
// most terminals show.
ColourDepth DetectColourDepth(const char* term, const char* colorterm);

// The depth from terminfo's answers, for tests.
ColourDepth ColourDepthOf(int colours, bool directColour, const char* colorterm);

}  // namespace host
