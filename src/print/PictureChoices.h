#pragma once
#include <memory>
#include <optional>

#include "cli/OutputChoices.h"
#include "pixels/BitmapFont.h"
#include "pixels/ConsoleFonts.h"

namespace print {

// How a piece is drawn as a picture: the font, and what the command line
// says over its record's hints.
struct PictureChoices {
  // The font of pieces that bring none: the one chosen, or without Fonts
  // the 8x16 one of pieces whose record names no other.
  const pixels::BitmapFont* Font = nullptr;
  // The console fonts a piece's record names by its font name, when no
  // font was chosen.
  std::shared_ptr<pixels::ConsoleFonts> Fonts{};
  std::optional<int> LetterSpacing;
  std::optional<cli::AspectChoice> Aspect;
  bool Ice = false;  // bright backgrounds whatever the piece says
  int Scale = 1;
};

}  // namespace print
