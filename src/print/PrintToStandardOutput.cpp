#include "print/PrintToStandardOutput.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "pc/DosPrivateFolder.h"

namespace print {
namespace {

// The pipe's reader went away: nothing more can be shown.
struct OutputClosed {};
struct OutputFailed {
  int Error;
};

void WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (done < 0) {
      if (errno == EINTR) continue;
      if (errno == EPIPE) throw OutputClosed{};
      throw OutputFailed{errno};
    }
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

// Only what is safe in a signal handler: unlink the prepared paths, then
// die of the signal as if it had not been caught.
void RemoveWorkingFilesAndDie(int signal) {
  pc::RemoveDosPrivateFolders();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

int PrintToStandardOutput(std::span<const std::string> paths, const PrintChoices& choices,
                          PieceReader& reader) {
  std::signal(SIGPIPE, SIG_IGN);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
    std::signal(signal, RemoveWorkingFilesAndDie);
  try {
    OutputBuffer out(WriteAll);
    return PrintFiles(paths, choices, reader, out, stderr);
  } catch (const OutputClosed&) {
    return 0;
  } catch (const OutputFailed& failure) {
    std::fprintf(stderr, "tessera: cannot write the output: %s\n", std::strerror(failure.Error));
    return 1;
  }
}

}  // namespace print
