#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/StartSettings.h"

// tessera [OPTIONS] [PATH] and tessera --print [OPTIONS] FILE...: what the
// person asked for, read without touching anything.
namespace cli {

enum class Action {
  Run,      // the full-screen program, in PATH or the current folder
  Print,    // each file interpreted to standard output
  Help,     // the usage
  Version,  // name and version
};

struct CommandLine {
  Action What = Action::Run;
  StartSettings Settings;    // from the command line only; the file comes under it
  std::string SettingsFile;  // --settings FILE; empty for the usual place
  bool NoSettings = false;   // --no-settings
  std::vector<std::string> Paths;
};

struct ParsedCommandLine {
  CommandLine Line;
  std::string Error;  // one line naming the wrong option or value; empty when none
};

// The arguments after the program's name.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// The usage that --help prints, every option in it.
std::string UsageText();
std::string VersionText();

}  // namespace cli
