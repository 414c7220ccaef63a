#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "browser/BrowserEntry.h"

// Whether entry a goes before entry b in the list. The browser sorts its
// folders and its files, each run apart, by the order it is given.
using ListOrder = std::function<bool(const BrowserEntry& a, const BrowserEntry& b)>;

// Name followed by Ext as one key, compared byte by byte as unsigned codes,
// a proper prefix first. Where the list shows long names, by the names it
// shows instead, without regard to case.
bool ByName(const BrowserEntry& a, const BrowserEntry& b);
// The 8.3 names alone, as ByName compares them without long names.
bool ByShortName(const BrowserEntry& a, const BrowserEntry& b);

// The keys the list can be ordered by, in the order a key press cycles them.
enum class SortKey : uint8_t { Name, Title, Author, Group, Date, Size };
inline constexpr uint8_t SortKeyCount = 6;

// The order of one key: its field compared without regard to case or to
// the padding around it, entries without the field after those with one,
// equal fields by name. Reversed, the whole order is turned round.
ListOrder OrderBy(SortKey key, bool reversed = false);
// The key as the screen names it: "name", "title", ...
std::string_view SortKeyName(SortKey key);
SortKey NextSortKey(SortKey key);

// Sorts one run of found entries. Entries neither of which goes before the
// other end up in the reverse of their found order: the order of an
// insertion sort that puts each entry in front of the first one not
// smaller, which is the order the list has always had.
void SortRun(std::span<BrowserEntry> run, const ListOrder& order);
