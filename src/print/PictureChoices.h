#pragma once
#include <optional>

#include "cli/OutputChoices.h"
#include "pixels/BitmapFont.h"

namespace print {

// How a piece is drawn as a picture: the font, and what the command line
// says over its record's hints.
struct PictureChoices {
  const pixels::BitmapFont* Font = nullptr;
  std::optional<int> LetterSpacing;
  std::optional<cli::AspectChoice> Aspect;
  bool Ice = false;  // bright backgrounds whatever the piece says
  int Scale = 1;
};

}  // namespace print
