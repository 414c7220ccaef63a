#pragma once
#include <string_view>

#include "browser/BrowserEntry.h"

// The texts of an entry that the list is searched and ordered by, and the
// case-blind comparisons over them.
namespace entry_text {

// A description field without the blanks and NULs that pad it.
std::string_view Trimmed(std::string_view field);
char Folded(char c);
// Negative, zero or positive as a goes before, with or after b.
int CompareFolded(std::string_view a, std::string_view b);
bool StartsWithFolded(std::string_view text, std::string_view prefix);
bool ContainsFolded(std::string_view text, std::string_view part);

// Whether the name ("NAME.EXT") or the title starts with the prefix.
bool NameOrTitleStartsWith(const BrowserEntry& entry, std::string_view prefix);
// Whether the name, title, author or group contains the text.
bool MatchesFilter(const BrowserEntry& entry, std::string_view text);

}  // namespace entry_text
