#include "browser/ListOrder.h"

#include <algorithm>
#include <array>

#include "browser/EntryText.h"

namespace {

using FieldOf = std::string_view (*)(const SauceInfo&);

std::string_view TitleOf(const SauceInfo& info) { return info.Title.View(); }
std::string_view AuthorOf(const SauceInfo& info) { return info.Author.View(); }
std::string_view GroupOf(const SauceInfo& info) { return info.Group.View(); }
std::string_view DateOf(const SauceInfo& info) { return info.Date.View(); }

std::string_view FieldText(const BrowserEntry& entry, FieldOf field) {
  return entry.Description ? entry_text::Trimmed(field(*entry.Description)) : std::string_view();
}

// A blank field counts as missing: it tells the reader nothing either.
bool ByField(const BrowserEntry& a, const BrowserEntry& b, FieldOf field) {
  const std::string_view x = FieldText(a, field), y = FieldText(b, field);
  if (x.empty() != y.empty()) return y.empty();
  const int order = entry_text::CompareFolded(x, y);
  return order != 0 ? order < 0 : ByName(a, b);
}

bool BySize(const BrowserEntry& a, const BrowserEntry& b) {
  return a.Size != b.Size ? a.Size < b.Size : ByName(a, b);
}

FieldOf FieldFor(SortKey key) {
  switch (key) {
    case SortKey::Title: return TitleOf;
    case SortKey::Author: return AuthorOf;
    case SortKey::Group: return GroupOf;
    case SortKey::Date: return DateOf;
    case SortKey::Name:
    case SortKey::Size: break;
  }
  return nullptr;
}

constexpr std::array<std::string_view, SortKeyCount> SortKeyNames = {"name",  "title", "author",
                                                                     "group", "date",  "size"};

}  // namespace

bool ByName(const BrowserEntry& a, const BrowserEntry& b) {
  // The bytes are taken from the two parts in place: a large folder's sort
  // makes twenty compares per entry, and names mostly differ in their first
  // bytes.
  const std::size_t aName = a.Name.size(), bName = b.Name.size();
  const std::size_t aLength = aName + a.Ext.size(), bLength = bName + b.Ext.size();
  for (std::size_t k = 0; k < aLength && k < bLength; ++k) {
    const auto x = static_cast<unsigned char>(k < aName ? a.Name[k] : a.Ext[k - aName]);
    const auto y = static_cast<unsigned char>(k < bName ? b.Name[k] : b.Ext[k - bName]);
    if (x != y) return x < y;
  }
  return aLength < bLength;
}

// Each order is one plain function object, turned round inside: a large
// folder's sort makes millions of compares, and each wrapper costs a call.
ListOrder OrderBy(SortKey key, bool reversed) {
  if (const FieldOf field = FieldFor(key)) {
    if (reversed)
      return [field](const BrowserEntry& a, const BrowserEntry& b) { return ByField(b, a, field); };
    return [field](const BrowserEntry& a, const BrowserEntry& b) { return ByField(a, b, field); };
  }
  const auto order = key == SortKey::Size ? BySize : ByName;
  if (reversed)
    return [order](const BrowserEntry& a, const BrowserEntry& b) { return order(b, a); };
  return order;
}

std::string_view SortKeyName(SortKey key) { return SortKeyNames.at(static_cast<uint8_t>(key)); }

SortKey NextSortKey(SortKey key) {
  return static_cast<SortKey>((static_cast<uint8_t>(key) + 1) % SortKeyCount);
}

void SortRun(std::span<BrowserEntry> run, const ListOrder& order) {
  std::reverse(run.begin(), run.end());
  std::stable_sort(run.begin(), run.end(), order);
}
