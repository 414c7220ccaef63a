/*
 * Checks the settings file from its text to the disk. Most tests hand text straight to the parser
 * with a file name that serves only for messages, one works out where the file lives from two
 * folder paths, and the last reads real files in a scratch folder. As on the command line, an
 * empty error means success.
 */
#include <string>

#include <gtest/gtest.h>

#include "cli/SettingsFile.h"
#include "support/ScratchFolder.h"

namespace {

using cli::StartSettings;

// The text gathers the forms a reader must put up with: a UTF-8 byte order mark, an empty line, a
// line ending in CR LF, missing or extra blanks around key and value, and a last line without a
// newline.
TEST(SettingsFile, ReadsKeysValuesAndComments) {
  const auto parsed = cli::ParseSettingsText(
      "\xEF\xBB\xBF# my settings\n"
      "\n"
      "rows = 50\r\n"
      "  mode=grayscale   # the evening look\n"
      "extended = yes\n"
      "speed = 9600\n"
      "auto-scroll = medium\n"
      "mask = *#1.ans\n"
      "ansi = classic\n"
      "early-page = on\n"
      "format = bin\n"
      "colors = 256\n"
      "keep-place = yes\n"
      "extended = no",
      "f");
  ASSERT_EQ(parsed.Error, "");
  StartSettings expected;
  expected.Rows = 50;
  expected.Mode = cli::ViewModeChoice::Grayscale;
  // The key is given twice, yes and then no, and the later line counts.
  expected.Extended = false;
  expected.Speed = 9600;
  expected.AutoScroll = cli::ScrollChoice::Medium;
  // A # inside a value belongs to it, while the one set off by blanks after grayscale starts a
  // comment.
  expected.Mask = "*#1.ans";
  expected.Ansi = cli::InterpreterChoice::Classic;
  expected.EarlyPage = true;
  expected.Format = cli::OutputFormat::Bin;
  expected.Colors = cli::ColourDepth::Xterm256;
  expected.KeepPlace = true;
  EXPECT_EQ(parsed.Settings, expected);
}

// Modern sets every addition and the full reading at once; the lines after
// it win, as any later line does.
TEST(SettingsFile, ModernSetsTheAdditionsAndLaterLinesWin) {
  const auto full = cli::InterpreterChoice::Full, classic = cli::InterpreterChoice::Classic;
  const struct {
    std::string_view Text;
    std::optional<bool> KeepPlace;
    std::optional<cli::InterpreterChoice> Ansi;
    // On by default, so rows that name only the first two values still expect both of these to be
    // on.
    std::optional<bool> LongNames = true, DescribeAll = true;
  } cases[] = {
      {"modern = yes\n", true, full},
      {"ansi = classic\nmodern = yes\n", true, full},
      {"modern = yes\nansi = classic\nkeep-place = no\n", false, classic},
      {"modern = yes\nlong-names = no\n", true, full, false},
      {"keep-place = yes\nansi = full\nmodern = no\n", false, classic, false, false},
      {"long-names = yes\ndescribe-all = no\n", {}, {}, true, false},
  };
  // An empty optional is not equal to false, so the last row also proves that keys not mentioned
  // stay unset. The row with modern = no shows that it sets values too: keep-place goes from yes
  // to false and ansi from full to classic.
  for (const auto& c : cases) {
    const auto parsed = cli::ParseSettingsText(c.Text, "f");
    ASSERT_EQ(parsed.Error, "") << c.Text;
    EXPECT_EQ(parsed.Settings.KeepPlace, c.KeepPlace) << c.Text;
    EXPECT_EQ(parsed.Settings.Ansi, c.Ansi) << c.Text;
    EXPECT_EQ(parsed.Settings.LongNames, c.LongNames) << c.Text;
    EXPECT_EQ(parsed.Settings.DescribeAll, c.DescribeAll) << c.Text;
  }
}

TEST(SettingsFile, NamesFileLineAndFault) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"rows = 50\nrows 50\n", "my.conf:2: expected key = value, found 'rows 50'"},
      {"# c\n\nlines = 50\n", "my.conf:3: unknown setting 'lines'"},
      {"print = yes\n", "my.conf:1: unknown setting 'print'"},
      {"rows = 24", "my.conf:1: bad value '24' for rows (25|28|50)"},
      {"extended = maybe", "my.conf:1: bad value 'maybe' for extended (yes or no)"},
      {"early-page = soon", "my.conf:1: bad value 'soon' for early-page (yes or no)"},
      {"mode =\n", "my.conf:1: no value for mode"},
      {" = 50\n", "my.conf:1: no key before '='"},
  };
  for (const auto& [text, message] : cases)
    EXPECT_EQ(cli::ParseSettingsText(text, "my.conf").Error, message) << text;
}

// The first folder is used only if it is an absolute path. Null, empty or relative, it gives way
// to .config in the home folder, and with neither there the path is empty.
TEST(SettingsFile, LivesInTheConfigFolder) {
  EXPECT_EQ(cli::DefaultSettingsPath("/x/cfg", "/home/a"), "/x/cfg/tessera/tessera.conf");
  EXPECT_EQ(cli::DefaultSettingsPath(nullptr, "/home/a"), "/home/a/.config/tessera/tessera.conf");
  EXPECT_EQ(cli::DefaultSettingsPath("", "/home/a"), "/home/a/.config/tessera/tessera.conf");
  EXPECT_EQ(cli::DefaultSettingsPath("relative", "/home/a"),
            "/home/a/.config/tessera/tessera.conf");
  EXPECT_EQ(cli::DefaultSettingsPath(nullptr, nullptr), "");
}

TEST(SettingsFile, MissingIsAnErrorOnlyWhenAskedFor) {
  ScratchFolder folder;
  EXPECT_EQ(cli::ReadSettingsFile(folder / "none.conf", false).Error, "");
  EXPECT_EQ(
      cli::ReadSettingsFile(folder / "none.conf", true).Error,
      "cannot read settings file '" + (folder / "none.conf") + "': No such file or directory");
  // Only a missing file is forgiven when it wasn't asked for. A folder in its place exists but
  // can't be read as settings, so it is an error even then.
  EXPECT_NE(cli::ReadSettingsFile(folder.Path(), false).Error, "");  // a folder
  folder.Write("t.conf", "mode = ascii\n");
  const auto read = cli::ReadSettingsFile(folder / "t.conf", true);
  EXPECT_EQ(read.Error, "");
  EXPECT_EQ(read.Settings.Mode, cli::ViewModeChoice::Ascii);
}

}  // namespace
