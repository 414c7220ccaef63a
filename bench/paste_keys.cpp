// How fast a paste reaches the program: 4,000 typed characters arrive in one
// burst and the program takes them through the BIOS one by one, each
// waiting in the keyboard's queue until the one before is taken. A paste
// takes about 0.6 ms; the bound of 2 ms (500 ns a key) is what a queue that
// costs more for every key it holds would soon pass.
#include <benchmark/benchmark.h>

#include <string>

#include "RatioReport.h"
#include "host/ScriptedHost.h"
#include "pc/Clock.h"
#include "pc/Machine.h"
#include "pc/Registers.h"

namespace {

constexpr int PasteLength = 4000;

void PastedKeysReachTheProgram(benchmark::State& state) {
  std::string paste;
  for (int i = 0; i < PasteLength; ++i) paste += static_cast<char>('a' + i % 26);
  // Every paste is taken whole, so the next one finds the queue empty.
  pc::ManualClock clock;
  host::ScriptedHost host(clock);
  pc::Machine machine(host, clock);
  for (auto _ : state) {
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

constexpr double MostPerPaste = 2e-3;

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("paste/4000 keys", PastedKeysReachTheProgram)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Repetitions(5);
  RatioReport report({{{"paste/4000 keys"}, {"", "2 ms", MostPerPaste}, 1.0}});
  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
  return report.AllWithin() ? 0 : 1;
}
