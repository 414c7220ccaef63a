#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/CommandLine.h"
#include "cli/StartPath.h"

// Everything that happens before the terminal is touched: the command line,
// the settings file under it, --help and --version, and the checks of the
// paths given.
namespace cli {

struct Environment {
  const char* XdgConfigHome = nullptr;
  const char* Home = nullptr;
};

struct StartUp {
  CommandLine Line;                   // its Settings with the settings file's under them
  PathKind Start = PathKind::Folder;  // what Line.Paths names when running
  std::optional<int> Exit;            // set when the program ends here, with this status
  std::string Output, Error;          // for standard output and standard error
};

StartUp PrepareStart(std::span<const std::string_view> arguments, const Environment& environment);

}  // namespace cli
