/*
 * Checks the functions that turn host file names into DOS 8.3 names and match wildcards against
 * them. ShortNames is given one whole folder at a time; tables hold exact results, and other tests
 * check that the names are distinct, short, quick to make and the same in whatever order the
 * folder is read. Patterns and names are padded by the same function before they are matched. One
 * test takes the upper-half bytes of code page 437 to a host name and back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pc/DosCodePage.h"
#include "pc/DosNames.h"

namespace {

using Folder = std::map<std::string, std::string>;  // host name -> expected 8.3 name

// ShortNames answers by position; keyed by host name, two results compare equal whatever the order
// of the input. The host names must differ, or a later one replaces an earlier.
std::map<std::string, std::string> ShortNamesOf(const std::vector<std::string>& hostNames) {
  const std::vector<std::string> names = pc::ShortNames(hostNames);
  std::map<std::string, std::string> byHost;
  for (std::size_t k = 0; k < hostNames.size(); ++k) byHost[hostNames[k]] = names[k];
  return byHost;
}

// Each row is one whole folder: aliases depend on the names beside them.
struct AliasCase {
  const char* What;
  Folder Names;
};

// A change other than upper-casing or spelling in code page 437 calls for a numbered alias: Long
// File Name.ans loses its spaces and keeps six characters, LONGFI, before ~1. In x[1];y=2,z the
// reserved characters turn into underscores, X_1__Y_2_Z, which is cut to X_1__Y~1.
const AliasCase AliasCases[] = {
    {"names that fit keep their upper-case form",
     {{"ART.ANS", "ART.ANS"},
      {"readme", "README"},
      {"x.c", "X.C"},
      {"NAME~1.TXT", "NAME~1.TXT"},
      {"a_b-c!.{}", "A_B-C!.{}"}}},
    {"a long name", {{"Long File Name.ans", "LONGFI~1.ANS"}, {"toolongname.text", "TOOLON~1.TEX"}}},
    {"spaces", {{"my art.ans", "MYART~1.ANS"}, {"a b", "AB~1"}}},
    {"several dots: the extension follows the last",
     {{"a.b.c.txt", "ABC~1.TXT"}, {"v1.2", "V1.2"}}},
    {"characters DOS reserves", {{"a+b.txt", "A_B~1.TXT"}, {"x[1];y=2,z", "X_1__Y~1"}}},
    {"a trailing dot", {{"name.", "NAME~1"}}},
    {"dot-files", {{".bashrc", "BASHRC~1"}, {".hidden.ans", "HIDDEN~1.ANS"}, {"...", "_~1"}}},
    {"the name already in upper case keeps it",
     {{"README.TXT", "README.TXT"}, {"readme.txt", "README~1.TXT"}}},
    {"otherwise the first in byte order keeps it",
     {{"Readme.txt", "README.TXT"},
      {"reADME.txt", "README~1.TXT"},
      {"readme.txt", "README~2.TXT"}}},
    {"aliases count up and skip names that exist",
     {{"LONGNA~1.TXT", "LONGNA~1.TXT"},
      {"long name one.txt", "LONGNA~2.TXT"},
      {"long name two.txt", "LONGNA~3.TXT"}}},
    {"letters CP437 has become its bytes, upper-cased where it has a capital",
     {{"café.ans", "CAF\x90.ANS"},
      {"naïve.txt", "NA\x8BVE.TXT"},
      {"ÜBER",
       "\x9A"
       "BER"}}},
    {"characters CP437 cannot spell",
     {{"日本.ans", "__~1.ANS"}, {"\xFF\xFE.txt", "__~1.TXT"}, {"euro€.txt", "EURO_~1.TXT"}}},
};

TEST(DosShortNames, FolderTable) {
  for (const AliasCase& row : AliasCases) {
    std::vector<std::string> hostNames;
    for (const auto& [host, expected] : row.Names) hostNames.push_back(host);
    const auto names = ShortNamesOf(hostNames);
    for (const auto& [host, expected] : row.Names) {
      EXPECT_EQ(names.at(host), expected) << row.What << ": " << host;
    }
  }
}

TEST(DosShortNames, TenthAliasShortensTheStem) {
  std::vector<std::string> hostNames;
  // Counting from 101 keeps three digits, so byte order, in which aliases are given out, is also
  // the order of the loop. The stem gives way to the number: six characters before ~9, five before
  // ~10.
  for (int n = 1; n <= 10; ++n)
    hostNames.push_back("file name " + std::to_string(100 + n) + ".txt");
  const std::vector<std::string> names = pc::ShortNames(hostNames);
  EXPECT_EQ(names[0], "FILENA~1.TXT");
  EXPECT_EQ(names[8], "FILENA~9.TXT");
  EXPECT_EQ(names[9], "FILEN~10.TXT");
}

// Every search lists the folder anew, so its aliases must come quickly even
// when thousands of names share one stem.
TEST(DosShortNames, AFolderOfThousandsOfLongNamesIsQuick) {
  std::vector<std::string> hostNames;
  for (int n = 1; n <= 5000; ++n)
    hostNames.push_back("a long file name number " + std::to_string(n) + ".ans");
  const auto start = std::chrono::steady_clock::now();
  const std::vector<std::string> names = pc::ShortNames(hostNames);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  const std::set<std::string> distinct(names.begin(), names.end());
  EXPECT_EQ(distinct.size(), names.size());
  // The stem shrinks as the number grows: 6 + 2, 5 + 3 and 3 + 5 characters. With 5000 distinct
  // names and no 5001, no number was skipped.
  EXPECT_TRUE(distinct.count("ALONGF~9.ANS"));
  EXPECT_TRUE(distinct.count("ALONG~99.ANS"));
  EXPECT_TRUE(distinct.count("ALO~5000.ANS"));
  EXPECT_FALSE(distinct.count("ALO~5001.ANS"));
}

TEST(DosShortNames, DependOnlyOnTheSetOfNames) {
  // Holds two contests, README against Readme for the plain name and the two long names for
  // LONGNA~1.TXT, where a result that followed input order would change.
  std::vector<std::string> hostNames = {"long name b.txt", "Readme", "long name a.txt", "README",
                                        "x y"};
  const auto forward = ShortNamesOf(hostNames);
  std::reverse(hostNames.begin(), hostNames.end());
  EXPECT_EQ(ShortNamesOf(hostNames), forward);
  std::rotate(hostNames.begin(), hostNames.begin() + 2, hostNames.end());
  EXPECT_EQ(ShortNamesOf(hostNames), forward);
}

TEST(DosShortNames, AreAlwaysDistinctAndShort) {
  std::vector<std::string> hostNames;
  // Some of these stems look like aliases already: the name "a." would become A~1, but the folder
  // holds a file A~1, so it must get another number.
  for (const char* stem : {"a", "A", "a b", "a.b.c", ".a", "a+", "a~1", "A~1", "日"}) {
    for (const char* ext : {"", ".txt", ".TXT", ".text", "."})
      hostNames.push_back(std::string(stem) + ext);
  }
  const std::vector<std::string> names = pc::ShortNames(hostNames);
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  for (const std::string& name : names) {
    EXPECT_LE(name.size(), 12u) << name;
    EXPECT_TRUE(pc::FitsShortName(name)) << name;
  }
}

// A name DOS creates on the host must come back as the same DOS name.
TEST(DosShortNames, EveryUpperHalfByteSurvivesTheHost) {
  // An int, since an 8-bit counter would never pass 0xFF and the loop would not end.
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const std::string name{'A', static_cast<char>(byte)};
    EXPECT_EQ(pc::HostNameToCp437(pc::Cp437ToHostName(name)), name) << std::hex << byte;
  }
}

struct MatchCase {
  const char* Pattern;
  const char* Name;
  bool Matches;
};

// Names and patterns are padded to 8 + 3 characters. An asterisk fills the rest of its own part,
// so in AR*T.ANS the T no longer counts, and * alone leaves the extension blank and misses
// ART.ANS. A question mark also accepts a blank, as A?.* does for A.TXT.
const MatchCase MatchCases[] = {
    {"*.*", "ART.ANS", true},
    {"*.*", "README", true},
    {"*.*", ".", true},
    {"*.ANS", "ART.ANS", true},
    {"*.ans", "ART.ANS", true},
    {"*.ANS", "README", false},
    {"*.ANS", "ART.ASC", false},
    {"*.A*", "ART.ASC", true},
    {"*", "README", true},
    {"*", "ART.ANS", false},
    {"A?T.*", "ART.ANS", true},
    {"A?.*", "A.TXT", true},
    {"A?.*", "ABC.TXT", false},
    {"ART*.ANS", "ARTWORK.ANS", true},
    {"AR*T.ANS", "ARXY.ANS", true},
    {"LONGFILENAME.TXT", "LONGFILE.TXT", true},
    {"README.TXT", "README", false},
    {"..", "..", true},
    {".", "..", false},
    {"????????.???", "X", true},
};

TEST(DosWildcards, MatchPerNamePart) {
  for (const MatchCase& row : MatchCases) {
    EXPECT_EQ(pc::PaddedMatches(pc::PadName(row.Pattern), pc::PadName(row.Name)), row.Matches)
        << row.Pattern << " against " << row.Name;
  }
}

}  // namespace
