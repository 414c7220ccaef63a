#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "pixels/BitmapFont.h"

namespace pixels {

// Where Debian's console-data package installs its fonts.
inline constexpr const char* ConsoleFontFolder = "/usr/share/consolefonts";

// The glyph height a text screen of so many rows shows: 16 in 25 rows, 14
// in 28 and 8 in 50, as the VGA's three fonts; any other count is taken as
// the nearest of those.
int GlyphHeightForRows(int rows);
// The glyph height a SAUCE record's font name asks for: 14 for `IBM EGA`, 8
// for `IBM VGA50` and `IBM EGA43`, each with or without its code page; 16
// for `IBM VGA`, for no name and for any font no console package holds.
int GlyphHeightOfFontName(std::string_view fontName);

// The PC's console fonts, read at run time from console-data's files:
// code page 437 in every height, and the code pages console-data draws in
// the shapes of the PC's own (850, 857, 865 and 866, each where it has that
// height; any other in 437's glyphs, whose blocks and lines they all
// share). Each font is read once and kept.
class ConsoleFonts {
 public:
  explicit ConsoleFonts(std::string folder = ConsoleFontFolder) : folder_(std::move(folder)) {}

  // The font for a piece whose record names fontName (empty: none) drawn
  // in glyphs of glyphHeight (16, 14 or 8), or why it cannot be read.
  std::variant<const BitmapFont*, std::string> For(std::string_view fontName, int glyphHeight);
  // The font of a text screen of screenRows (25, 28 or 50) for a piece
  // whose record names fontName.
  std::variant<const BitmapFont*, std::string> ForScreen(std::string_view fontName,
                                                         int screenRows) {
    return For(fontName, GlyphHeightForRows(screenRows));
  }

 private:
  std::string folder_;
  std::map<std::string, BitmapFont, std::less<>> loaded_;  // by the file its glyphs begin in
};

}  // namespace pixels
