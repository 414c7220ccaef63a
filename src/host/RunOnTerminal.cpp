#include "host/RunOnTerminal.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "host/AtExit.h"
#include "host/Cp437.h"
#include "host/Multiplexer.h"
#include "host/TerminalGuard.h"
#include "host/TerminalHost.h"
#include "pc/Clock.h"
#include "pc/DosPrivateFolder.h"
#include "pc/Machine.h"
#include "pc/RunTimeError.h"

namespace host {
namespace {

// After the terminal is back: clean-up, the program's standard output below
// the command that started it, then the error, if any.
void Finish(TerminalHost& terminal, const std::string& error) {
  terminal.Leave();
  RunAtExit();
  const std::string text = Cp437ToUtf8(terminal.StandardOutput());
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
  if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
}

}  // namespace

int RunOnTerminal(const std::function<int(pc::Machine&)>& program, std::string_view farewell,
                  GraphicsRequest graphics) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("tessera: standard input and output must be a terminal\n", stderr);
    return 1;
  }
  // A terminal that cannot place the cursor cannot show a screen at all.
  const char* term = std::getenv("TERM");
  if (!term || !*term || std::string_view(term) == "dumb") {
    std::fputs(
        "tessera: this terminal cannot place the cursor (TERM is dumb or unset); "
        "run it in a terminal emulator or the console\n",
        stderr);
    return 2;
  }
  // Said before the terminal is taken: later every ANSI view would fail.
  if (const std::string problem = pc::DosPrivateFolderProblem(); !problem.empty()) {
    std::fprintf(stderr, "tessera: %s\n", problem.c_str());
    return 2;
  }
  pc::RealClock clock;
  TerminalHost terminal(STDIN_FILENO, STDOUT_FILENO, clock,
                        DetectColourDepth(term, std::getenv("COLORTERM")), graphics,
                        InsideMultiplexer(std::getenv("TMUX"), term));
  int code = 0;
  std::string error;
  try {
    terminal.Enter();
    pc::Machine machine(terminal, clock);
    code = program(machine);
  } catch (const pc::RunTimeError& e) {
    code = e.Code;
    error = e.what();
  } catch (const pc::ProgramExit& e) {
    code = e.Code;
  } catch (const SignalReceived& e) {
    code = 128 + e.Signal;
  } catch (const BreakPressed&) {
    code = 128 + SIGINT;
    terminal.WriteStandardOutput(farewell);
  } catch (...) {
    // Anything else is a fault: give the terminal back, then let it crash.
    Finish(terminal, "");
    throw;
  }
  Finish(terminal, error);
  return code;
}

}  // namespace host
