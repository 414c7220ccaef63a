// One positioned write of one 2-byte record through the DOS layer, the way
// the ANSI interpreter writes each cell: Seek, then BlockWrite of 1 record.
#include <benchmark/benchmark.h>

#include <cstdint>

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
BENCHMARK(SeekAndWriteOneRecord)->Arg(2'000)->Arg(1'000'000);

}  // namespace

BENCHMARK_MAIN();
