#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The code pages a piece can be drawn in: its metadata names the font it was
// drawn with, and the font's code page says which character each byte is.
namespace pc {

enum class CodePage : uint8_t {
  Cp437,
  Cp720,
  Cp737,
  Cp775,
  Cp819,  // ISO-8859-1, also what the Amiga's fonts hold
  Cp850,
  Cp852,
  Cp855,
  Cp857,
  Cp858,
  Cp860,
  Cp861,
  Cp862,
  Cp863,
  Cp864,
  Cp865,
  Cp866,
  Cp869,
  Cp872,
  Kamenicky,
  Mazovia,
  Mik,
};

inline constexpr int CodePageCount = static_cast<int>(CodePage::Mik) + 1;

// The code page of a font as a SAUCE record names it ("IBM VGA 850", "IBM
// EGA43 866", "Amiga Topaz 1+"); code page 437 for a name without one, or
// one this program does not know. Padding of spaces or NULs is ignored.
CodePage CodePageFromFontName(std::string_view fontName);

// The character each byte shows, 00h to FFh. Where the code page has no
// printable character (the control codes 00h-1Fh and 7Fh, Latin-1's
// 80h-9Fh, the few bytes some code pages leave undefined) the byte keeps
// the glyph the PC's own code page 437 draws for it, so every byte stays
// visible and the table has no holes.
std::u32string_view CodePageCharacters(CodePage page);
inline char32_t ToUnicode(CodePage page, uint8_t byte) { return CodePageCharacters(page)[byte]; }

// The code page's name for people: "850", "819 (Latin-1)", "MIK".
std::string_view CodePageName(CodePage page);

// The number DOS selects the code page by (437, 850, ...; Kamenicky 895,
// Mazovia 667, MIK 3021), and the code page of such a number.
uint16_t CodePageNumber(CodePage page);
std::optional<CodePage> CodePageOfNumber(uint16_t number);

}  // namespace pc
