#pragma once
#include <string>

#include "print/OutputBuffer.h"
#include "print/PictureChoices.h"
#include "print/PrintFiles.h"

namespace print {

// Draws a piece of ANSI art with the PC's glyphs as a PNG to out, a row of
// cells at a time; its record's flags choose the letter spacing, the aspect
// and iCE colours where choices leave them. An error text when it failed;
// what out throws goes on.
std::string PrintPicture(const std::string& path, const PictureChoices& choices,
                         PieceReader& reader, OutputBuffer& out);

}  // namespace print
