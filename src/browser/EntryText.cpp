/*
 * Decides whether a list entry matches a given text, either at the start of one of its texts or
 * anywhere inside. Both entry tests hand a small predicate to one shared walk over the entry's
 * texts, which stops at the first hit. Only the letters a to z are folded for case.
 */
#include "browser/EntryText.h"

#include <algorithm>
#include <array>

namespace entry_text {

namespace {

// The name as the list shows it is two parts; the search sees it whole, with
// its dot, without building a string per entry.
template <typename Test>
bool AnyText(const BrowserEntry& entry, bool withAuthorAndGroup, Test test) {
  // Name and Ext hold at most 8 and 4 characters, so 12 suffice. README and .TXT join to
  // README.TXT, and nameLength, here 10, keeps the unused zeros out of the test.
  std::array<char, 12> name{};
  const std::size_t nameLength = entry.Name.size() + entry.Ext.size();
  const std::string_view base = entry.Name.View(), ext = entry.Ext.View();
  std::copy(base.begin(), base.end(), name.begin());
  std::copy(ext.begin(), ext.end(), name.begin() + base.size());
  if (test(std::string_view(name.data(), nameLength))) return true;
  if (!entry.LongName.empty() && test(entry.LongName)) return true;
  if (!entry.Description) return false;
  if (test(Trimmed(entry.Description->Title.View()))) return true;
  if (!withAuthorAndGroup) return false;
  return test(Trimmed(entry.Description->Author.View())) ||
         test(Trimmed(entry.Description->Group.View()));
}

}  // namespace

bool StartsWithFolded(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && CompareFolded(text.substr(0, prefix.size()), prefix) == 0;
}

bool ContainsFolded(std::string_view text, std::string_view part) {
  const auto same = [](char x, char y) { return Folded(x) == Folded(y); };
  // An empty part is found in every text that is not itself empty.
  return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

bool NameOrTitleStartsWith(const BrowserEntry& entry, std::string_view prefix) {
  return AnyText(entry, false,
                 [prefix](std::string_view t) { return StartsWithFolded(t, prefix); });
}

bool MatchesFilter(const BrowserEntry& entry, std::string_view text) {
  return AnyText(entry, true, [text](std::string_view t) { return ContainsFolded(t, text); });
}

}  // namespace entry_text
