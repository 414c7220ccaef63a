#pragma once
#include <string_view>

#include "ansi/Interpreter.h"
#include "ansi/SauceHints.h"
#include "platform/PictureFormat.h"

class CellWriter;
class SourceWindow;

// The formats whose cells lie in the file as they are shown, (character,
// attribute) pairs, plain or packed: the picture is copied into the cell
// file, never interpreted. Nothing in the file is trusted: a width, height
// or run that reaches past the file is cut to what it holds.

// What the open `source`, named `path`, holds.
PictureFormat FormatOfSource(SourceWindow& source, const SauceHints& hints, std::string_view path);

// The width the cell file needs for a picture of `format` in `source`.
int16_t BinaryPictureWidth(SourceWindow& source, PictureFormat format, const SauceHints& hints);

// Copies the picture into `cells`, created at BinaryPictureWidth's width,
// its attributes composed for `viewMode`. Reads through `source`, which may
// ask its stop question and let through whatever that throws.
Conversion CopyBinaryPicture(SourceWindow& source, PictureFormat format, const SauceHints& hints,
                             CellWriter& cells, int16_t viewMode, bool extendedColors);
