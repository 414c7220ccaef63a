#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "pixels/BitmapFont.h"
#include "pixels/FontFile.h"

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

// What the bytes of a code page show: its character for each byte, and
// code page 437's, whose font draws every character of them it holds.
struct CodePageCharacters {
  std::u32string_view Page;   // 256 characters, or none
  std::u32string_view Cp437;  // 256 characters
};

// A glyph a font takes from another font of the same height and shapes.
struct BorrowedGlyph {
  uint8_t Byte;  // where it goes
  uint8_t From;  // where the lender has it
};

// The PC's console fonts, read at run time from console-data's files:
// code page 437 in every height, and the code pages console-data draws in
// the shapes of the PC's own (850, 857, 865 and 866, each where it has that
// height). Any other code page, given its characters, is 437's glyphs for
// the characters 437 has and console-data's Unicode fonts' for the others
// (its Latin, Cyrillic, Hebrew and Arabic font, then its Greek one); its
// blocks and lines are 437's. Each font is read once and kept.
class ConsoleFonts {
 public:
  struct FontRecipe;

  explicit ConsoleFonts(std::string folder = ConsoleFontFolder) : folder_(std::move(folder)) {}

  // The font for a piece whose record names fontName (empty: none) drawn
  // in glyphs of glyphHeight (16, 14 or 8), with the characters of the
  // code page the name chooses; or why it cannot be read. Without the
  // characters, a code page console-data has no font of is drawn as 437.
  std::variant<const BitmapFont*, std::string> For(std::string_view fontName, int glyphHeight,
                                                   CodePageCharacters characters = {});
  // The font of a text screen of screenRows (25, 28 or 50) for a piece
  // whose record names fontName.
  std::variant<const BitmapFont*, std::string> ForScreen(std::string_view fontName, int screenRows,
                                                         CodePageCharacters characters = {}) {
    return For(fontName, GlyphHeightForRows(screenRows), characters);
  }

 private:
  std::variant<const BitmapFont*, std::string> Load(const FontRecipe& recipe);

  std::string folder_;
  std::map<std::string, BitmapFont, std::less<>> loaded_;  // by the files of its glyphs
  std::map<std::string, UnicodeFont, std::less<>> lenders_;
  std::map<std::pair<std::u32string, int>, BitmapFont> composed_;  // by characters and height
};

}  // namespace pixels
