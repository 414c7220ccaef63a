// From starting Tessera in a folder to its main screen with the list drawn,
// beside `less` starting on a short text: both whole processes on a
// pseudo-terminal of 80 x 25, each timed to the last byte of its first
// screen.
#include <filesystem>
#include <fstream>

#include "BenchPc.h"
#include "Interleaved.h"

int main() {
  BenchFolder scratch;
  std::filesystem::create_directory("EMPTY");
  std::ofstream("NOTE.TXT") << "A few lines of text.\nAnd one more.\n";
  Interleaved runs;
  runs.Add("tessera/start to the main screen", [] {
    return SecondsToScreen({TESSERA_BINARY, "--no-settings"}, "EMPTY");
  });
  runs.Add("less/start to its first screen", [] {
    return SecondsToScreen({"less", "../NOTE.TXT"}, "EMPTY");
  });
  runs.Bound("tessera/start to the main screen", "less/start to its first screen", 3.0);
  return runs.Run(15) ? 0 : 1;
}
