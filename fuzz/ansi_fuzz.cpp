// Arbitrary bytes as a picked art file: detection, the description of its
// metadata record and the conversion into the cell file, on the virtual PC.
// After every conversion the cell file must hold exactly the cells it counts
// and the cursor must lie within them. The last byte of the input also sets
// how much heap is free, so that small source windows and their reloads are
// explored too; files may not grow beyond a few megabytes, which stands for
// a full disk.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ansi/ClassicInterpreter.h"
#include "host/ScriptedHost.h"
#include "pc/Clock.h"
#include "pc/Heap.h"
#include "pc/Machine.h"
#include "pc/RunTimeError.h"
#include "recognize/Recognizer.h"

namespace {

constexpr rlim_t DiskRoom = 4 << 20;

// A program run: the virtual PC, recognition and the interpreter.
struct Run {
  pc::ManualClock clock;
  host::ScriptedHost host{clock};
  pc::Machine machine{host, clock};
  ViewerSettings settings;
  Recognizer recognizer;
  ClassicInterpreter interpreter;
};

void Require(bool holds) {
  if (!holds) std::abort();
}

int32_t CellFileRecords() {
  dos::File cells;
  dos::Assign(cells, CellFileName);
  dos::Reset(cells, 2);
  const int32_t records = dos::FileSize(cells);
  dos::Close(cells);
  return records;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "fuzzXXXXXX").string();
  std::filesystem::current_path(mkdtemp(pattern.data()));
  signal(SIGXFSZ, SIG_IGN);
  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  room.rlim_cur = DiskRoom;
  setrlimit(RLIMIT_FSIZE, &room);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // Kept alive to the end of the process: a program run ends with the
  // input that stopped it, never at exit.
  static Run* run = nullptr;
  if (run == nullptr) run = new Run;
  pc::Heap& heap = run->machine.heap();
  std::ofstream("FUZZ.ANS", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  heap.SetLimit(heap.Used() + (size > 0 && data[size - 1] < 64 ? 1 + data[size - 1] * 64u
                                                               : pc::Heap::DefaultLimit));

  Conversion conversion;
  try {
    bool isAnsi = false;
    Require(run->recognizer.DetectAnsi("FUZZ.ANS", isAnsi));
    run->recognizer.FreeDescription(run->recognizer.Describe("FUZZ.ANS"));
    conversion = run->interpreter.ConvertAnsi("FUZZ.ANS", run->settings, CellFileName);
    Require(conversion.Converted);
  } catch (const pc::RunTimeError& error) {
    // A full disk or an exhausted heap ends the program cleanly; the next
    // input starts a new one.
    Require(error.Code == 101 || error.Code == 203);
    delete run;
    run = nullptr;
    return 0;
  }
  const AnsiState& state = run->interpreter.State();
  Require(0 <= state.CursorPos && state.CursorPos <= state.EndPos);
  Require(conversion.CellCount == state.EndPos && conversion.CellCount % conversion.LineWidth == 0);
  Require(CellFileRecords() == conversion.CellCount);
  return 0;
}
