#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

// DOS names of host files: the 8.3 form, the NAME~N.EXT aliases of names
// that do not fit it, and the blank-padded 11-character form in which DOS
// compares names with each other and with wildcard patterns.
namespace pc {

// A name as it fits a directory entry: 8 name characters, then 3 extension
// characters, both padded with blanks, no dot.
using PaddedName = std::array<char, 11>;

// True when a CP437 name is already a DOS name once upper-cased: 1 to 8
// characters, an optional dot with 1 to 3 more, none of them a blank or a
// character DOS reserves, and not a dot-file.
bool FitsShortName(std::string_view cp437);

// The 8.3 names of all the entries of one host folder, in the order of
// `hostNames` (UTF-8, each name once). A name that fits keeps its upper-case
// form; of names that collide once upper-cased, the one already in upper
// case (or else the first in byte order) keeps it. Every other name gets
// NAME~N.EXT with the lowest N free in the folder, given out in byte order
// of the host names, so the result depends only on the set of names.
std::vector<std::string> ShortNames(const std::vector<std::string>& hostNames);

// The padded form of a DOS name or pattern ("*.ANS", "ART?.*"): the name part
// ends at the first dot and is cut to 8, the extension cut to 3, and a star
// fills the rest of its part with question marks. "." and ".." stay
// themselves. Letters are upper-cased.
PaddedName PadName(std::string_view name);

// A question mark matches any character, the padding blank included.
bool PaddedMatches(const PaddedName& pattern, const PaddedName& name);

bool HasWildcards(std::string_view name);

}  // namespace pc
