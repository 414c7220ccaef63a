// How long a folder of art takes to list: every piece carries a metadata
// record whose title and author the list shows, so a listing reads one
// record per piece and sorts the names. Beside it a short script does the
// same work; and the growth from 5,000 to 20,000 pieces shows whether the
// listing stays near n log n.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "BenchPc.h"
#include "Dice.h"
#include "ProgramLister.h"
#include "RatioReport.h"
#include "RunProgram.h"
#include "pc/Heap.h"
#include "pc/Machine.h"
#include "platform/Dos.h"

namespace {

constexpr int SmallFolder = 5'000;
constexpr int LargeFolder = 20'000;

std::string SauceRecord(Dice& dice) {
  std::string record = "SAUCE00";
  for (int i = 0; i < 35 + 20; ++i) record += static_cast<char>('A' + dice.Roll(26));
  record.resize(128, '\0');
  return record;
}

// `count` pieces with names that fit 8.3, in no particular order.
void FillFolder(const std::filesystem::path& folder, int count) {
  std::filesystem::create_directories(folder);
  Dice dice(0x5A0CE);
  std::set<std::string> names;
  while (static_cast<int>(names.size()) < count) {
    std::string name;
    for (uint32_t n = 1 + dice.Roll(8); n > 0; --n) name += static_cast<char>('A' + dice.Roll(26));
    names.insert(name + ".ANS");
  }
  for (const std::string& name : names) {
    std::ofstream(folder / name, std::ios::binary)
        << "\x1b[1;3" << dice.Roll(8) << "m" << name << "\x1b[0m\r\n\x1a" << SauceRecord(dice);
  }
}

// Two folders of pieces, and the virtual PC with a heap large enough for
// the larger list.
struct Bench {
  Bench() {
    FillFolder("SMALL", SmallFolder);
    FillFolder("LARGE", LargeFolder);
    pc.machine->heap().SetLimit(64u << 20);
    lister = std::make_unique<ProgramLister>(*pc.platform);
  }

  BenchPc pc;
  std::unique_ptr<ProgramLister> lister;
};

Bench* bench = nullptr;

void ListFolder(benchmark::State& state, const char* name, int pieces) {
  ProgramLister& lister = *bench->lister;
  const std::string path = lister.services.Dos().GetDir(0).Str() + "\\" + name + "\\";
  for (auto _ : state) lister.browser.Browse(path);
  // The parent entry and the drives come with the pieces, and every piece
  // shows its record.
  if (lister.entries < pieces + 2) state.SkipWithError("the list is incomplete");
  if (lister.described != pieces) state.SkipWithError("a piece is listed without its record");
  state.counters["entries"] = lister.entries;
}

void RunScript(benchmark::State& state, const char* name) {
  const std::string script = std::string(TESSERA_BENCH_SOURCES) + "/sauce_listing.py";
  for (auto _ : state) {
    if (!RunProgram({"python3", script, name})) {
      state.SkipWithError("the script did not run");
      break;
    }
  }
}

void Register(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->MinTime(0.01);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Bench fixture;
  bench = &fixture;
  Register(benchmark::RegisterBenchmark("list/5000 pieces", ListFolder, "SMALL", SmallFolder));
  Register(benchmark::RegisterBenchmark("list/20000 pieces", ListFolder, "LARGE", LargeFolder));
  Register(benchmark::RegisterBenchmark("script/20000 pieces", RunScript, "LARGE"));
  RatioReport report({{{"list/20000 pieces"}, {"script/20000 pieces"}, 0.5},
                      {{"list/20000 pieces"}, {"list/5000 pieces"}, 5.0}});
  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
  return report.AllWithin() ? 0 : 1;
}
