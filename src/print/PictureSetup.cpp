/*
 * Fills the picture choices in order: output path, font, then spacing, aspect, colours and scale.
 * A failure returns at once with choices partly filled, so they are fit for use only when the
 * returned text is empty.
 */
#include "print/PictureSetup.h"

#include <memory>

#include "cli/Quoted.h"
#include "pixels/FontFile.h"

namespace print {

std::string PreparePictures(const cli::StartSettings& settings, std::size_t fileCount,
                            std::optional<pixels::BitmapFont>& font, PrintChoices& choices) {
  choices.OutputPath = settings.Output.value_or("");
  // Without a path each PNG would go to the same output stream, one straight after another.
  if (fileCount > 1 && choices.OutputPath.empty())
    return "pictures of several files need --output DIR";
  if (settings.Font) {
    auto loaded = pixels::LoadFontFile(*settings.Font);
    if (const std::string* why = std::get_if<std::string>(&loaded))
      return "cannot read the font " + cli::Quoted(*settings.Font) + ": " + *why;
    font.emplace(std::move(std::get<pixels::BitmapFont>(loaded)));
    // This points into the caller's optional, so font must stay alive and unchanged while choices
    // is in use.
    choices.Picture.Font = &*font;
  } else {
    choices.Picture.Fonts = std::make_shared<pixels::ConsoleFonts>();
    const auto vga = choices.Picture.Fonts->For({}, 16);
    if (!std::holds_alternative<const pixels::BitmapFont*>(vga))
      return std::string("no VGA font at ") + pixels::DefaultFontPath + ": install the package " +
             pixels::DefaultFontPackage;
    choices.Picture.Font = std::get<const pixels::BitmapFont*>(vga);
  }
  choices.Picture.LetterSpacing = settings.LetterSpacing;
  choices.Picture.Aspect = settings.Aspect;
  choices.Picture.Ice = settings.Ice.value_or(false);
  choices.Picture.Scale = settings.Scale.value_or(1);
  return {};
}

}  // namespace print
