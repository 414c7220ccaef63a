#pragma once
#include <string>

#include "print/OutputBuffer.h"
#include "print/PictureChoices.h"
#include "print/PrintFiles.h"

namespace print {

// Draws a piece with the PC's glyphs as a PNG to out, a row of cells at a
// time. ANSI art as the program reads it, its record's flags choosing the
// letter spacing, the aspect and iCE colours where choices leave them; a
// plain text as the text view shows it, 80 cells a row of white on black,
// read twice: once to count its rows for the picture's height, then to
// draw them. An error text when it failed; what out throws goes on.
std::string PrintPicture(const std::string& path, bool isAnsi, const PictureChoices& choices,
                         PieceReader& reader, OutputBuffer& out);

}  // namespace print
