/*
 * Translates between CodePage values, font names, display names and DOS numbers through one
 * constant table indexed by the enum's value. Going from a page is a direct index; going to one
 * scans the table and casts the matching index back. An unknown font name falls back to 437, an
 * unknown number to nothing.
 */
#include "pc/CodePage.h"

#include <array>
#include <optional>

namespace pc {
namespace {

// A row missing at the end of Pages would still compile, as empty names and number 0, so each
// enumerator needs its row at its own position.
struct NamedPage {
  std::string_view Suffix;  // as the font names end in it
  std::string_view Name;
  uint16_t Number;  // as DOS selects it
};

// In the order of CodePage.
constexpr std::array<NamedPage, CodePageCount> Pages = {{
    {"437", "437", 437},           {"720", "720", 720},
    {"737", "737", 737},           {"775", "775", 775},
    {"819", "819 (Latin-1)", 819}, {"850", "850", 850},
    {"852", "852", 852},           {"855", "855", 855},
    {"857", "857", 857},           {"858", "858", 858},
    {"860", "860", 860},           {"861", "861", 861},
    {"862", "862", 862},           {"863", "863", 863},
    {"864", "864", 864},           {"865", "865", 865},
    {"866", "866", 866},           {"869", "869", 869},
    {"872", "872", 872},           {"KAM", "Kamenicky (KAM)", 895},
    {"MAZ", "Mazovia (MAZ)", 667}, {"MIK", "MIK", 3021},
}};

// The Amiga's fonts hold ISO-8859-1.
constexpr std::array<std::string_view, 8> AmigaFonts = {
    "Amiga Topaz 1",    "Amiga Topaz 1+",    "Amiga Topaz 2",      "Amiga Topaz 2+",
    "Amiga P0T-NOoDLE", "Amiga MicroKnight", "Amiga MicroKnight+", "Amiga mOsOul",
};

std::string_view WithoutPadding(std::string_view name) {
  // The explicit length 2 keeps the NUL in the set; without it the view would end after the space.
  const std::size_t end = name.find_last_not_of(std::string_view(" \0", 2));
  return end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
}

}  // namespace

CodePage CodePageFromFontName(std::string_view fontName) {
  const std::string_view name = WithoutPadding(fontName);
  for (const std::string_view amiga : AmigaFonts)
    if (name == amiga) return CodePage::Cp819;
  // "IBM <adapter> <code page>": a font of the PC's adapters loaded with a
  // code page other than the one in its ROM.
  if (!name.starts_with("IBM ")) return CodePage::Cp437;
  const std::size_t lastSpace = name.rfind(' ');
  // Exactly one space may follow "IBM ": in "IBM VGA 850" both searches give 7, and "850" matches
  // row 5, Cp850. "IBM VGA" gives npos against 3.
  if (name.find(' ', 4) != lastSpace) return CodePage::Cp437;
  const std::string_view suffix = name.substr(lastSpace + 1);
  for (std::size_t page = 0; page < Pages.size(); ++page)
    if (Pages[page].Suffix == suffix) return static_cast<CodePage>(page);
  return CodePage::Cp437;
}

// Unchecked index: page must be a declared enumerator.
std::string_view CodePageName(CodePage page) { return Pages[static_cast<std::size_t>(page)].Name; }

uint16_t CodePageNumber(CodePage page) { return Pages[static_cast<std::size_t>(page)].Number; }

std::optional<CodePage> CodePageOfNumber(uint16_t number) {
  for (std::size_t page = 0; page < Pages.size(); ++page)
    if (Pages[page].Number == number) return static_cast<CodePage>(page);
  return std::nullopt;
}

}  // namespace pc
