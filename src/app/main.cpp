#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ansi/ClassicInterpreter.h"
#include "ansi/FullInterpreter.h"
#include "app/ApplyStartSettings.h"
#include "app/FarewellLines.h"
#include "app/ViewerApp.h"
#include "cli/Quoted.h"
#include "cli/StartUp.h"
#include "host/RunOnTerminal.h"
#include "pc/Clock.h"
#include "pc/Machine.h"
#include "platform/Platform.h"
#include "print/DefaultColourDepth.h"
#include "print/NoScreen.h"
#include "print/PictureSetup.h"
#include "print/PrintToStandardOutput.h"
#include "print/ProgramReader.h"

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
// the folder to start in is entered before the virtual PC is made. A file
// to open first is named in that folder as the working directory is (links
// and dots resolved), its own name as it is listed.
bool EnterStartFolder(const cli::StartUp& start, std::string& openFirst) {
  if (start.Line.Paths.empty()) return true;
  std::filesystem::path folder = std::filesystem::absolute(start.Line.Paths.front());
  const std::filesystem::path name = folder.filename();
  if (start.Start == cli::PathKind::File) folder = folder.parent_path();
  std::error_code error;
  folder = std::filesystem::canonical(folder, error);
  if (!error && chdir(folder.c_str()) == 0) {
    if (start.Start == cli::PathKind::File) openFirst = (folder / name).string();
    return true;
  }
  std::fprintf(stderr, "tessera: cannot enter %s: %s\n",
               cli::Quoted(start.Line.Paths.front()).c_str(),
               error ? error.message().c_str() : std::strerror(errno));
  return false;
}

// The printing PC is made in the host's root folder, since DOS takes the
// working directory as its own: each file printed is reached on a drive of
// its own, and entering the working directory would list every folder above
// it. The working directory comes back at once for the paths named relative
// to it; nullptr when it cannot.
std::unique_ptr<pc::Machine> MachineMadeAtRoot(pc::Host& screen, pc::Clock& clock) {
  const int here = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (here < 0 || chdir("/") != 0) {
    if (here >= 0) close(here);
    return std::make_unique<pc::Machine>(screen, clock);
  }
  auto machine = std::make_unique<pc::Machine>(screen, clock);
  const bool back = fchdir(here) == 0;
  close(here);
  return back ? std::move(machine) : nullptr;
}

host::GraphicsRequest GraphicsOf(const cli::StartSettings& settings) {
  switch (settings.Graphics.value_or(cli::GraphicsChoice::Off)) {
    case cli::GraphicsChoice::Off: return host::GraphicsRequest::Off;
    case cli::GraphicsChoice::Auto: return host::GraphicsRequest::Auto;
    case cli::GraphicsChoice::Sixel: return host::GraphicsRequest::Sixel;
    case cli::GraphicsChoice::Kitty: return host::GraphicsRequest::Kitty;
  }
  return host::GraphicsRequest::Off;
}

// Each file interpreted on a virtual PC of its own that has no screen: the
// terminal, if there is one, is never touched.
int Print(const cli::CommandLine& line) {
  ViewerSettings settings;
  ApplyStartSettings(line.Settings, settings);
  print::PrintChoices choices;
  choices.Format = line.Settings.Format.value_or(cli::OutputFormat::Utf8);
  choices.Depth = line.Settings.Colors.value_or(print::DefaultColourDepth(
      isatty(STDOUT_FILENO) == 1, std::getenv("COLORTERM"), std::getenv("TERM")));
  std::optional<pixels::BitmapFont> font;
  if (choices.Format == cli::OutputFormat::Png) {
    const std::string error =
        print::PreparePictures(line.Settings, line.Paths.size(), font, choices);
    if (!error.empty()) {
      std::fprintf(stderr, "tessera: %s\n", error.c_str());
      return UsageError;
    }
  }
  pc::RealClock clock;
  print::NoScreen screen;
  const std::unique_ptr<pc::Machine> machine = MachineMadeAtRoot(screen, clock);
  if (!machine) {
    std::fprintf(stderr, "tessera: cannot return to the working directory: %s\n",
                 std::strerror(errno));
    return 1;
  }
  Platform platform(*machine);
  ClassicInterpreter classic(platform.Dos());
  FullInterpreter full(platform.Dos());
  Interpreter& interpreter = line.Settings.Ansi == cli::InterpreterChoice::Full
                                 ? static_cast<Interpreter&>(full)
                                 : classic;
  print::ProgramReader reader(platform, settings, interpreter);
  return print::PrintToStandardOutput(line.Paths, choices, reader);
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
  if (start.Line.What == cli::Action::Print) return Print(start.Line);
  std::string openFirst;
  if (!EnterStartFolder(start, openFirst)) return UsageError;
  return host::RunOnTerminal(
      [&](pc::Machine& machine) {
        ViewerApp app(machine, start.Line.Settings);
        return app.Run(openFirst);
      },
      FarewellText(), GraphicsOf(start.Line.Settings));
}
