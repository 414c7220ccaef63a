#pragma once
#include <string_view>

#include "browser/BrowserEntry.h"

// The texts of an entry that the list is searched and ordered by, and the
// case-blind comparisons over them.
namespace entry_text {

// Inline: the sorts call these millions of times.

// A description field without the blanks and NULs that pad it.
inline std::string_view Trimmed(std::string_view field) {
  const auto padding = [](char c) { return c == ' ' || c == '\0'; };
  while (!field.empty() && padding(field.back())) field.remove_suffix(1);
  while (!field.empty() && padding(field.front())) field.remove_prefix(1);
  return field;
}

inline char Folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Negative, zero or positive as a goes before, with or after b.
inline int CompareFolded(std::string_view a, std::string_view b) {
  for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
    const auto x = static_cast<unsigned char>(Folded(a[k]));
    const auto y = static_cast<unsigned char>(Folded(b[k]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
bool StartsWithFolded(std::string_view text, std::string_view prefix);
bool ContainsFolded(std::string_view text, std::string_view part);

// Whether the name ("NAME.EXT"), the long name where it is shown, or the
// title starts with the prefix.
bool NameOrTitleStartsWith(const BrowserEntry& entry, std::string_view prefix);
// Whether the name, the long name, title, author or group contains the text.
bool MatchesFilter(const BrowserEntry& entry, std::string_view text);

}  // namespace entry_text
