// One positioned write of one 2-byte record through the DOS layer, the way
// the ANSI interpreter writes each cell: Seek, then BlockWrite of 1 record.
// A record costs about 12 ns from the file's window in memory; the bound of
// 60 ns is far below what a system call for each record would cost.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "RatioReport.h"
#include "host/ScriptedHost.h"
#include "pc/Clock.h"
#include "pc/Machine.h"
#include "platform/Platform.h"

namespace {

struct Pc {
  pc::ManualClock Clock;
  host::ScriptedHost Host{Clock};
  pc::Machine Machine{Host, Clock};
  Platform Services{Machine};
};

// `cells` positions are written in turn: 2000 is one 80 x 25 screen that a
// picture keeps returning to; a million walks on through a long picture.
void SeekAndWriteOneRecord(benchmark::State& state) {
  Pc pc;
  const int32_t cells = static_cast<int32_t>(state.range(0));
  dos::Runtime& dos = pc.Services.Dos();
  dos::File f;
  dos.Assign(f, "C:\\__ANSI__.TMP");
  dos.Rewrite(f, 2);
  const uint8_t cell[2] = {'A', 0x1F};
  int32_t position = 0;
  for (auto _ : state) {
    dos.Seek(f, position);
    dos.BlockWrite(f, cell, 1);
    if (++position == cells) position = 0;
  }
  dos.Close(f);
  dos.Erase(f);
  state.SetItemsProcessed(state.iterations());
}

constexpr double MostPerRecord = 60e-9;

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const std::pair<const char*, int64_t> walks[] = {{"record/one screen of 2000 cells", 2'000},
                                                   {"record/a million cells", 1'000'000}};
  std::vector<RatioReport::Ratio> bounds;
  for (const auto& [name, cells] : walks) {
    benchmark::RegisterBenchmark(name, SeekAndWriteOneRecord)->Arg(cells)->Repetitions(5);
    bounds.push_back({{name}, {"", "60 ns", MostPerRecord}, 1.0});
  }
  RatioReport report(std::move(bounds));
  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
  return report.AllWithin() ? 0 : 1;
}
