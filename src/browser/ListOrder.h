#pragma once
#include <functional>
#include <span>

#include "browser/BrowserEntry.h"

// Whether entry a goes before entry b in the list. The browser sorts its
// folders and its files, each run apart, by the order it is given.
using ListOrder = std::function<bool(const BrowserEntry& a, const BrowserEntry& b)>;

// Name followed by Ext as one key, compared byte by byte as unsigned codes,
// a proper prefix first.
bool ByName(const BrowserEntry& a, const BrowserEntry& b);

// Sorts one run of found entries. Entries neither of which goes before the
// other end up in the reverse of their found order: the order of an
// insertion sort that puts each entry in front of the first one not
// smaller, which is the order the list has always had.
void SortRun(std::span<BrowserEntry> run, const ListOrder& order);
