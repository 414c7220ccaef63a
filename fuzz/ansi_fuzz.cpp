// Arbitrary bytes as a picked art file: detection, the description of its
// metadata record and the conversion into the cell file, on the virtual PC.
// After every conversion the cell file must hold exactly ContentLength cells
// and the cursor must lie within them.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/ViewerApp.h"
#include "host/ScriptedHost.h"
#include "pc/Clock.h"
#include "pc/Machine.h"
#include "pc/RunTimeError.h"

namespace {

// One machine for the whole run, in a scratch folder that is the current
// directory.
struct World {
  World() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzzXXXXXX").string();
    folder = mkdtemp(pattern.data());
    std::filesystem::current_path(folder);
    machine = std::make_unique<pc::Machine>(host, clock);
    app = std::make_unique<ViewerApp>(ViewerApp::ForTesting{});
  }

  std::string folder;
  pc::ManualClock clock;
  host::ScriptedHost host{clock};
  std::unique_ptr<pc::Machine> machine;
  std::unique_ptr<ViewerApp> app;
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static World world;
  ViewerApp& app = *world.app;
  std::ofstream("FUZZ.ANS", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  Require(app.DetectAnsi("FUZZ.ANS"));
  app.FreeDescription(app.Describe("FUZZ.ANS"));
  try {
    Require(app.ConvertAnsi("FUZZ.ANS"));
  } catch (const pc::RunTimeError& error) {
    Require(error.Code == 101);   // the disk is full: a clean stop
    return 0;
  }
  Require(0 <= app.Ansi.CursorPos && app.Ansi.CursorPos <= app.Ansi.EndPos);
  Require(app.ContentLength == app.Ansi.EndPos && app.ContentLength % app.LineWidth == 0);
  Require(CellFileRecords() == app.ContentLength);
  return 0;
}
