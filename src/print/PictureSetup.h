#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "cli/StartSettings.h"
#include "pixels/BitmapFont.h"
#include "print/PrintFiles.h"

namespace print {

// What drawing pictures needs before the first file: the font, loaded into
// font, and the settings' choices in choices. One line saying what is
// wrong when pictures cannot be made (a font that cannot be read, several
// files without a folder to write them to); empty when they can.
std::string PreparePictures(const cli::StartSettings& settings, std::size_t fileCount,
                            std::optional<pixels::BitmapFont>& font, PrintChoices& choices);

}  // namespace print
