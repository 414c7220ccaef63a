// Arbitrary bytes as a picked art file: detection, the description of its
// metadata record and the conversion into the cell file, on the virtual PC.
// After every conversion the cell file must hold exactly ContentLength cells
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

#include "app/ViewerApp.h"
#include "host/ScriptedHost.h"
#include "pc/Clock.h"
#include "pc/Heap.h"
#include "pc/Machine.h"
#include "pc/RunTimeError.h"

namespace {

constexpr rlim_t DiskRoom = 4 << 20;

// A program run: the virtual PC and the program object.
struct Run {
  pc::ManualClock clock;
  host::ScriptedHost host{clock};
  pc::Machine machine{host, clock};
  ViewerApp app{ViewerApp::ForTesting{}};
};

void Require(bool holds) {
  if (!holds) std::abort();
}

int32_t CellFileRecords() {
  dos::File cells;
  dos::Assign(cells, ViewerApp::CellFileName);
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
  ViewerApp& app = run->app;
  pc::Heap& heap = run->machine.heap();
  std::ofstream("FUZZ.ANS", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  heap.SetLimit(heap.Used() + (size > 0 && data[size - 1] < 64 ? 1 + data[size - 1] * 64u
                                                               : pc::Heap::DefaultLimit));

  try {
    Require(app.DetectAnsi("FUZZ.ANS"));
    app.FreeDescription(app.Describe("FUZZ.ANS"));
    Require(app.ConvertAnsi("FUZZ.ANS"));
  } catch (const pc::RunTimeError& error) {
    // A full disk or an exhausted heap ends the program cleanly; the next
    // input starts a new one.
    Require(error.Code == 101 || error.Code == 203);
    delete run;
    run = nullptr;
    return 0;
  }
  Require(0 <= app.Ansi.CursorPos && app.Ansi.CursorPos <= app.Ansi.EndPos);
  Require(app.ContentLength == app.Ansi.EndPos && app.ContentLength % app.LineWidth == 0);
  Require(CellFileRecords() == app.ContentLength);
  return 0;
}
