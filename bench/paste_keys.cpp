// How fast a paste reaches the program: 4,000 typed characters arrive in one
// burst and the program takes them through the BIOS one by one, each
// waiting in the keyboard's queue until the one before is taken.
#include <benchmark/benchmark.h>

#include <string>

#include "host/ScriptedHost.h"
#include "pc/Clock.h"
#include "pc/Machine.h"
#include "pc/Registers.h"

namespace {

constexpr int PasteLength = 4000;

void PastedKeysReachTheProgram(benchmark::State& state) {
  std::string paste;
  for (int i = 0; i < PasteLength; ++i) paste += static_cast<char>('a' + i % 26);
  for (auto _ : state) {
    pc::ManualClock clock;
    host::ScriptedHost host(clock);
    pc::Machine machine(host, clock);
    host.TypeText(paste);
    uint32_t sum = 0;
    for (int i = 0; i < PasteLength; ++i) {
      pc::Registers regs;
      regs.AX = 0x0000;
      machine.Intr(0x16, regs);
      sum += regs.AX;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * PasteLength);
}
BENCHMARK(PastedKeysReachTheProgram)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
