#include "pc/DosNames.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <utility>

#include "pc/DosCodePage.h"

namespace pc {
namespace {

constexpr std::size_t NameLength = 8, ExtLength = 3;

// Characters a DOS name may not hold besides its one dot. 00h stands for a
// character code page 437 cannot spell (see HostNameToCp437).
bool IsReservedCharacter(char c) {
  const auto byte = static_cast<uint8_t>(c);
  if (byte < 0x20 || byte == 0x7F) return true;
  return std::string_view(" \"*+,./:;<=>?[\\]|").find(c) != std::string_view::npos;
}

// The alias's stem and extension: leading dots and all blanks dropped, the
// extension after the last dot, the other dots dropped, and every reserved
// character an underscore.
struct AliasBasis {
  std::string Stem, Ext;
};

AliasBasis BasisOf(std::string_view cp437) {
  const std::size_t first = cp437.find_first_not_of('.');
  const std::string_view name = first == std::string_view::npos ? "" : cp437.substr(first);
  const std::size_t lastDot = name.rfind('.');
  const auto clean = [](std::string_view part, std::size_t limit) {
    std::string out;
    for (const char c : part) {
      if (out.size() == limit) break;
      if (c == ' ' || c == '.') continue;
      out += IsReservedCharacter(c) ? '_' : DosUpperCase(c);
    }
    return out;
  };
  AliasBasis basis;
  basis.Stem = clean(name.substr(0, lastDot), NameLength);
  if (lastDot != std::string_view::npos) basis.Ext = clean(name.substr(lastDot + 1), ExtLength);
  if (basis.Stem.empty()) basis.Stem = "_";
  return basis;
}

// `firstFree` is where the search for this basis starts, and where the next
// one will: numbers below it were taken when they were last tried, and the
// taken names only grow, so a folder of thousands of names that share a stem
// costs one try per name instead of one per pair of names.
std::string AliasFor(const AliasBasis& basis, const std::set<std::string>& taken,
                     unsigned& firstFree) {
  for (unsigned& n = firstFree;; ++n) {
    const std::string tail = "~" + std::to_string(n);
    std::string alias = basis.Stem.substr(0, NameLength - tail.size()) + tail;
    if (!basis.Ext.empty()) alias += "." + basis.Ext;
    if (!taken.count(alias)) return alias;
  }
}

}  // namespace

bool FitsShortName(std::string_view cp437) {
  const std::size_t dot = cp437.find('.');
  const std::string_view name = cp437.substr(0, dot);
  const std::string_view ext = dot == std::string_view::npos ? "" : cp437.substr(dot + 1);
  if (name.empty() || name.size() > NameLength || ext.size() > ExtLength) return false;
  if (dot != std::string_view::npos && ext.empty()) return false;  // "NAME." is NAME to DOS
  return std::none_of(name.begin(), name.end(), IsReservedCharacter) &&
         std::none_of(ext.begin(), ext.end(), IsReservedCharacter);
}

std::vector<std::string> ShortNames(const std::vector<std::string>& hostNames) {
  const std::size_t count = hostNames.size();
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return hostNames[a] < hostNames[b]; });

  std::vector<std::string> cp437(count);
  for (std::size_t i = 0; i < count; ++i) cp437[i] = HostNameToCp437(hostNames[i]);

  // Names that fit claim their upper-case form first, so that no alias ever
  // takes a name a file already has.
  std::map<std::string, std::size_t> owner;
  for (const std::size_t i : order) {
    if (!FitsShortName(cp437[i])) continue;
    const std::string upper = DosUpperCase(cp437[i]);
    const auto [it, fresh] = owner.emplace(upper, i);
    if (!fresh && cp437[i] == upper && cp437[it->second] != upper) it->second = i;
  }

  std::vector<std::string> result(count);
  std::set<std::string> taken;
  for (const auto& [name, i] : owner) {
    result[i] = name;
    taken.insert(name);
  }
  std::map<std::pair<std::string, std::string>, unsigned> firstFree;  // by stem and extension
  for (const std::size_t i : order) {
    if (!result[i].empty()) continue;
    const AliasBasis basis = BasisOf(cp437[i]);
    unsigned& next = firstFree.try_emplace({basis.Stem, basis.Ext}, 1u).first->second;
    result[i] = AliasFor(basis, taken, next);
    taken.insert(result[i]);
  }
  return result;
}

PaddedName PadName(std::string_view name) {
  PaddedName padded;
  padded.fill(' ');
  if (name == "." || name == "..") {
    std::copy(name.begin(), name.end(), padded.begin());
    return padded;
  }
  const auto fill = [&](std::string_view part, std::size_t at, std::size_t limit) {
    for (std::size_t k = 0; k < part.size() && k < limit && part[k] != '.'; ++k) {
      if (part[k] == '*') {
        std::fill(padded.begin() + at + k, padded.begin() + at + limit, '?');
        return;
      }
      padded[at + k] = DosUpperCase(part[k]);
    }
  };
  const std::size_t dot = name.find('.');
  fill(name.substr(0, dot), 0, NameLength);
  if (dot != std::string_view::npos) fill(name.substr(dot + 1), NameLength, ExtLength);
  return padded;
}

bool PaddedMatches(const PaddedName& pattern, const PaddedName& name) {
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    if (pattern[k] != '?' && pattern[k] != name[k]) return false;
  }
  return true;
}

bool HasWildcards(std::string_view name) {
  return std::any_of(name.begin(), name.end(), [](char c) { return c == '*' || c == '?'; });
}

}  // namespace pc
