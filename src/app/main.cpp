#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "app/FarewellLines.h"
#include "app/ViewerApp.h"
#include "cli/StartUp.h"
#include "host/RunOnTerminal.h"

namespace {

constexpr int UsageError = 2;

// What went to standard output must have arrived: `tessera --help > full`
// is a failure, not a silent loss.
int Written(int status) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "tessera: cannot write the output: %s\n", std::strerror(errno));
    return 1;
  }
  return status;
}

// DOS takes the process's working directory as its current directory, so
// the folder to start in is entered before the virtual PC is made.
bool EnterStartFolder(const cli::StartUp& start) {
  if (start.Line.Paths.empty()) return true;
  std::filesystem::path folder = start.Line.Paths.front();
  if (start.Start == cli::PathKind::File) folder = folder.parent_path();
  if (folder.empty() || chdir(folder.c_str()) == 0) return true;
  std::fprintf(stderr, "tessera: cannot enter '%s': %s\n", folder.c_str(), std::strerror(errno));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const cli::StartUp start =
      cli::PrepareStart(arguments, {std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")});
  std::fputs(start.Error.c_str(), stderr);
  if (start.Exit) {
    std::fputs(start.Output.c_str(), stdout);
    return Written(*start.Exit);
  }
  if (!EnterStartFolder(start)) return UsageError;
  return host::RunOnTerminal([] { static ViewerApp App; }, FarewellText());
}
