/*
 * Checks how a typed path becomes a full upper-case DOS path and how its drive and parent are read
 * off, with the drive and current directory passed in as plain values so that no pc::Dos has to be
 * set up.
 */
#include <gtest/gtest.h>

#include "pc/DosPaths.h"

namespace {

struct ExpandCase {
  const char* Path;
  const char* Full;
};

// The current directory of the path's drive is C:\WORK\ART throughout.
const ExpandCase ExpandCases[] = {
    {"", "C:\\WORK\\ART"},
    {"sub", "C:\\WORK\\ART\\SUB"},
    {"sub\\", "C:\\WORK\\ART\\SUB\\"},
    {"..", "C:\\WORK"},
    {"..\\..", "C:\\"},
    {"..\\..\\..\\..\\x", "C:\\X"},
    {".", "C:\\WORK\\ART"},
    {"C:", "C:\\WORK\\ART"},
    {"d:", "D:\\WORK\\ART"},
    {"c:pics", "C:\\WORK\\ART\\PICS"},
    {"\\", "C:\\"},
    {"C:\\", "C:\\"},
    {"/tmp/x.ans", "C:\\TMP\\X.ANS"},
    {"c:\\art\\..\\pics\\", "C:\\PICS\\"},
    {"C:\\ART\\.\\SUB", "C:\\ART\\SUB"},
    {"C:\\\\ART//SUB", "C:\\ART\\SUB"},
    {"*.ans", "C:\\WORK\\ART\\*.ANS"},
};

TEST(DosPathExpansion, Table) {
  for (const ExpandCase& row : ExpandCases) {
    // In the row that climbs four levels, the first two steps use up ART and WORK and the other
    // two stay at the root, which gives C:\X.
    EXPECT_EQ(pc::ExpandPath(row.Path, 'C', {"WORK", "ART"}).Text(), row.Full)
        << '"' << row.Path << '"';
  }
}

TEST(DosPathExpansion, DriveOfPath) {
  EXPECT_EQ(pc::DriveOfPath("x:\\A", 'C'), 'X');
  EXPECT_EQ(pc::DriveOfPath("\\A", 'C'), 'C');
  EXPECT_EQ(pc::DriveOfPath("", 'C'), 'C');
}

TEST(DosPathExpansion, ParentOfANameIsItsFolder) {
  const pc::DosPath path = pc::ExpandPath("C:\\ART\\X.ANS", 'C', {});
  EXPECT_EQ(path.Parent().Text(), "C:\\ART");
  EXPECT_EQ(path.Parent().Parent().Parent().Text(), "C:\\");
}

}  // namespace
