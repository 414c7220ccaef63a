#include "print/PictureSetup.h"

#include "cli/Quoted.h"
#include "pixels/FontFile.h"

namespace print {

std::string PreparePictures(const cli::StartSettings& settings, std::size_t fileCount,
                            std::optional<pixels::BitmapFont>& font, PrintChoices& choices) {
  choices.OutputPath = settings.Output.value_or("");
  if (fileCount > 1 && choices.OutputPath.empty())
    return "pictures of several files need --output DIR";
  const std::string path = settings.Font.value_or(pixels::DefaultFontPath);
  auto loaded = pixels::LoadFontFile(path);
  if (const std::string* why = std::get_if<std::string>(&loaded)) {
    if (settings.Font) return "cannot read the font " + cli::Quoted(path) + ": " + *why;
    return "no VGA font at " + path + ": install the package " + pixels::DefaultFontPackage;
  }
  font.emplace(std::move(std::get<pixels::BitmapFont>(loaded)));
  choices.Picture.Font = &*font;
  choices.Picture.LetterSpacing = settings.LetterSpacing;
  choices.Picture.Aspect = settings.Aspect;
  choices.Picture.Ice = settings.Ice.value_or(false);
  choices.Picture.Scale = settings.Scale.value_or(1);
  return {};
}

}  // namespace print
