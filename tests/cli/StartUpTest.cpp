/*
 * Checks the whole start: arguments and environment go into one call, and out comes either an exit
 * status with text to print, or merged settings and the kind of path to open. The fixture points
 * the configuration folder into a scratch folder, so a settings file of the person running the
 * tests plays no part. A test that needs a settings file writes it before it calls Start.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "cli/StartUp.h"
#include "support/ScratchFolder.h"

namespace {

struct StartUp : testing::Test {
  ScratchFolder folder;
  // Both pointers begin as null and only the first is set, so there is no home folder to fall back
  // on.
  cli::Environment environment{nullptr, nullptr};

  StartUp() {
    config = folder.Path() + "/config";
    // The environment only borrows this pointer. The string is a member so that it outlives each
    // Start, and it must not be changed after this.
    environment.XdgConfigHome = config.c_str();
  }
  cli::StartUp Start(const std::vector<std::string>& arguments) {
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return cli::PrepareStart(views, environment);
  }
  // The path must match the one the program builds from the configuration folder, or the file
  // would go unnoticed.
  void WriteSettings(std::string_view text) { folder.Write("config/tessera/tessera.conf", text); }

  std::string config;
};

TEST_F(StartUp, HelpAndVersionEndAtOnceWithoutReadingSettings) {
  // 24 is not an allowed number of rows, so a start that read this file would end with status 2
  // instead of 0.
  WriteSettings("rows = 24\n");
  const auto help = Start({"--help"});
  EXPECT_EQ(help.Exit, 0);
  EXPECT_TRUE(help.Output.starts_with("Usage: tessera")) << help.Output;
  EXPECT_EQ(help.Error, "");
  const auto version = Start({"--version"});
  EXPECT_EQ(version.Exit, 0);
  EXPECT_TRUE(version.Output.starts_with("tessera ")) << version.Output;
}

TEST_F(StartUp, TheCommandLineWinsOverTheSettingsFile) {
  WriteSettings("rows = 50\nmode = grayscale\n");
  const auto start = Start({"--mode", "negative"});
  // An empty exit status means that the program goes on.
  EXPECT_FALSE(start.Exit);
  // The command line says nothing of rows, so the 50 from the file stays, while its negative
  // replaces the file's grayscale.
  EXPECT_EQ(start.Line.Settings.Rows, 50);
  EXPECT_EQ(start.Line.Settings.Mode, cli::ViewModeChoice::Negative);

  EXPECT_FALSE(Start({"--no-settings"}).Line.Settings.Rows);
  folder.Write("other.conf", "rows = 28\n");
  EXPECT_EQ(Start({"--settings", folder / "other.conf"}).Line.Settings.Rows, 28);
  EXPECT_FALSE(Start({}).Exit) << "no settings file is no error";
}

TEST_F(StartUp, UsageFaultsEndWithStatus2AndOneLine) {
  WriteSettings("# fine\nrows = 24\n");
  const std::string file = config + "/tessera/tessera.conf";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--bogus"}, "tessera: unknown option '--bogus' (see tessera --help)\n"},
      {{}, "tessera: " + file + ":2: bad value '24' for rows (25|28|50)\n"},
      {{"--no-settings", folder / "missing"},
       "tessera: cannot open '" + (folder / "missing") + "': No such file or directory\n"},
      {{"--no-settings", "/dev/null"}, "tessera: cannot open '/dev/null': not a file or folder\n"},
      {{"--settings", folder / "missing.conf"},
       "tessera: cannot read settings file '" + (folder / "missing.conf") +
           "': No such file or directory\n"},
  };
  for (const auto& [arguments, message] : cases) {
    const auto start = Start(arguments);
    EXPECT_EQ(start.Exit, 2) << message;
    EXPECT_EQ(start.Error, message);
    EXPECT_EQ(start.Output, "");
  }
}

// A pipe would hold an open that waits for its writer, and a device may
// never end: the start names them at once instead. The alarm ends a start
// that blocks.
TEST_F(StartUp, ASettingsFileThatIsNoFileEndsTheStartAtOnce) {
  WriteSettings("");
  const std::string standard = config + "/tessera/tessera.conf";
  // The file was written first so that its folders exist; it has to go again because mkfifo fails
  // on a name already taken.
  ASSERT_EQ(unlink(standard.c_str()), 0);
  ASSERT_EQ(mkfifo(standard.c_str(), 0600), 0);
  const std::string named = folder / "named.fifo";
  ASSERT_EQ(mkfifo(named.c_str(), 0600), 0);
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, standard},
      {{"--settings", named}, named},
      {{"--settings", "/dev/null"}, "/dev/null"},
      {{"--settings", folder.Path()}, folder.Path()},
  };
  for (const auto& [arguments, file] : cases) {
    // Left unhandled, the alarm signal ends the whole test program after five seconds.
    alarm(5);
    const auto start = Start(arguments);
    // Called off at once, or it would go off in the middle of a later test.
    alarm(0);
    EXPECT_EQ(start.Exit, 2) << file;
    // Only the start is compared, since the reason behind it may differ between a pipe, a device
    // and a folder.
    EXPECT_TRUE(start.Error.starts_with("tessera: cannot read settings file '" + file + "': "))
        << start.Error;
    EXPECT_EQ(std::count(start.Error.begin(), start.Error.end(), '\n'), 1) << start.Error;
  }
}

TEST_F(StartUp, APathIsAFolderOrAFile) {
  folder.Write("art/piece.ans", "x");
  EXPECT_EQ(Start({folder / "art"}).Start, cli::PathKind::Folder);
  EXPECT_EQ(Start({folder / "art/piece.ans"}).Start, cli::PathKind::File);
  // Files to print are checked one by one while printing.
  EXPECT_FALSE(Start({"--print", folder / "none", folder / "art/piece.ans"}).Exit);
}

}  // namespace
