#include "browser/ListOrder.h"

#include <algorithm>
#include <array>

#include "browser/EntryText.h"

namespace {

// A blank field counts as missing: it tells the reader nothing either. The
// field is a template argument so that each order's compare is one
// function, inlined whole.
template <auto Field>
bool ByField(const BrowserEntry& a, const BrowserEntry& b) {
  const std::string_view x =
      a.Description ? entry_text::Trimmed(((*a.Description).*Field).View()) : std::string_view();
  const std::string_view y =
      b.Description ? entry_text::Trimmed(((*b.Description).*Field).View()) : std::string_view();
  if (x.empty() != y.empty()) return y.empty();
  const int order = entry_text::CompareFolded(x, y);
  return order != 0 ? order < 0 : ByName(a, b);
}

bool BySize(const BrowserEntry& a, const BrowserEntry& b) {
  return a.Size != b.Size ? a.Size < b.Size : ByName(a, b);
}

using Compare = bool (*)(const BrowserEntry&, const BrowserEntry&);

Compare Forward(SortKey key) {
  switch (key) {
    case SortKey::Title: return ByField<&SauceInfo::Title>;
    case SortKey::Author: return ByField<&SauceInfo::Author>;
    case SortKey::Group: return ByField<&SauceInfo::Group>;
    case SortKey::Date: return ByField<&SauceInfo::Date>;
    case SortKey::Size: return BySize;
    case SortKey::Name: break;
  }
  return ByName;
}

// The name the list shows for an entry: its long name, or "NAME.EXT" in
// `room` where it has none.
std::string_view ShownName(const BrowserEntry& entry, std::array<char, 12>& room) {
  if (!entry.LongName.empty()) return entry.LongName;
  const std::string_view name = entry.Name.View(), ext = entry.Ext.View();
  std::copy(ext.begin(), ext.end(), std::copy(name.begin(), name.end(), room.begin()));
  return {room.data(), name.size() + ext.size()};
}

// Long names as they read, without regard to case: the aliases of names
// that share a start follow the host's byte order, which is neither.
// Names equal but for case go by their aliases.
bool ByShownName(const BrowserEntry& a, const BrowserEntry& b) {
  std::array<char, 12> aRoom{}, bRoom{};
  const std::string_view x = ShownName(a, aRoom), y = ShownName(b, bRoom);
  // Long names in one folder often share a long start: it is passed over
  // whole before the letters are folded.
  const std::size_t common = std::min(x.size(), y.size());
  const auto same = static_cast<std::size_t>(
      std::mismatch(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(common), y.begin()).first -
      x.begin());
  const int order = entry_text::CompareFolded(x.substr(same), y.substr(same));
  return order != 0 ? order < 0 : ByShortName(a, b);
}

constexpr std::array<std::string_view, SortKeyCount> SortKeyNames = {"name",  "title", "author",
                                                                     "group", "date",  "size"};

}  // namespace

bool ByName(const BrowserEntry& a, const BrowserEntry& b) {
  if (!a.LongName.empty() || !b.LongName.empty()) return ByShownName(a, b);
  return ByShortName(a, b);
}

bool ByShortName(const BrowserEntry& a, const BrowserEntry& b) {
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

ListOrder OrderBy(SortKey key, bool reversed) {
  const Compare order = Forward(key);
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
