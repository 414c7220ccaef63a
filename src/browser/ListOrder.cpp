#include "browser/ListOrder.h"

#include <algorithm>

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

void SortRun(std::span<BrowserEntry> run, const ListOrder& order) {
  std::reverse(run.begin(), run.end());
  std::stable_sort(run.begin(), run.end(), order);
}
