/*
 * Turns the arguments and environment into a StartUp that says either to run or to end. It parses
 * the command line, answers help and version, merges in the settings file and checks the first
 * path, in that order; the first failure fills Error and Exit and returns. An unset Exit means
 * carry on.
 */
#include "cli/StartUp.h"

#include "cli/SettingsFile.h"

namespace cli {
namespace {

constexpr int UsageError = 2;

}  // namespace

StartUp PrepareStart(std::span<const std::string_view> arguments, const Environment& environment) {
  StartUp start;
  ParsedCommandLine parsed = ParseCommandLine(arguments);
  start.Line = std::move(parsed.Line);
  const auto stop = [&](int status, std::string error) {
    start.Exit = status;
    if (!error.empty()) start.Error = "tessera: " + error + "\n";
    return start;
  };
  if (!parsed.Error.empty()) return stop(UsageError, parsed.Error);
  // Help and version are answered before the settings file is read, so a broken one cannot block
  // them.
  if (start.Line.What == Action::Help) {
    start.Output = UsageText();
    return stop(0, {});
  }
  if (start.Line.What == Action::Version) {
    start.Output = VersionText();
    return stop(0, {});
  }

  if (!start.Line.NoSettings) {
    const bool named = !start.Line.SettingsFile.empty();
    const std::string path = named
                                 ? start.Line.SettingsFile
                                 : DefaultSettingsPath(environment.XdgConfigHome, environment.Home);
    if (!path.empty()) {
      ParsedSettings file = ReadSettingsFile(path, named);
      if (!file.Error.empty()) return stop(UsageError, file.Error);
      // The command line goes over the file: Rows 25 in the file and 50 on the command line give
      // 50.
      file.Settings.Overlay(start.Line.Settings);
      start.Line.Settings = std::move(file.Settings);
    }
  }

  // A file to print that cannot be read is that file's failure alone; the
  // others still print.
  if (start.Line.What == Action::Run && !start.Line.Paths.empty()) {
    const CheckedPath path = CheckPath(start.Line.Paths.front());
    if (!path.Error.empty()) return stop(UsageError, path.Error);
    start.Start = path.Kind;
  }
  return start;
}

}  // namespace cli
