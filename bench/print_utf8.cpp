// How fast --print turns a piece of about 10 MB into UTF-8 rows with their
// colours, beside iconv on the same file: the whole way (recognition, the
// interpreter and its cell file, the rows), the rows alone from cells in
// memory, and a plain text, which prints straight from the file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "SyntheticPieces.h"
#include "ansi/ClassicInterpreter.h"
#include "pc/Clock.h"
#include "pc/Machine.h"
#include "print/NoScreen.h"
#include "print/ProgramReader.h"
#include "print/RowPrinter.h"

namespace {

// The virtual PC without a screen, as --print has it, in the pieces'
// folder; the output goes nowhere.
struct Bench {
  Bench() : nowhere(open("/dev/null", O_WRONLY)) {}
  ~Bench() { close(nowhere); }

  void Write(std::string_view bytes) const {
    if (write(nowhere, bytes.data(), bytes.size()) < 0) std::perror("write");
  }

  synthetic::PieceFolder pieces;
  pc::ManualClock clock;
  print::NoScreen screen;
  pc::Machine machine{screen, clock};
  ClassicInterpreter interpreter;
  print::ProgramReader reader{ViewerSettings{}, interpreter};
  int nowhere;
};

Bench* bench = nullptr;

void Print(benchmark::State& state, const char* name) {
  const auto bytes = static_cast<int64_t>(std::filesystem::file_size(name));
  const std::vector<std::string> paths = {name};
  print::OutputBuffer out([](std::string_view piece) { bench->Write(piece); });
  for (auto _ : state) {
    if (print::PrintFiles(paths, {}, bench->reader, out, stderr) != 0)
      state.SkipWithError("the piece did not print");
  }
  state.SetBytesProcessed(bytes * state.iterations());
}

void PrintRows(benchmark::State& state) {
  std::vector<uint8_t> cells;
  int width = 80;
  bool bright = false;
  bench->reader.Interpret("ART.ANS", bright, [&](std::span<const uint8_t> rows, int rowWidth) {
    cells.insert(cells.end(), rows.begin(), rows.end());
    width = rowWidth;
  });
  const print::RowPrinter printer(cli::ColourDepth::TrueColour, bright);
  print::OutputBuffer out([](std::string_view piece) { bench->Write(piece); });
  const std::size_t rowBytes = 2 * static_cast<std::size_t>(width);
  for (auto _ : state) {
    for (std::size_t at = 0; at + rowBytes <= cells.size(); at += rowBytes)
      printer.PrintRow(std::span(cells).subspan(at, rowBytes), out);
    out.Flush();
  }
  state.SetBytesProcessed(static_cast<int64_t>(cells.size()) * state.iterations());
  state.counters["cells/s"] = benchmark::Counter(static_cast<double>(cells.size() / 2),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Bench fixture;
  bench = &fixture;
  for (const auto& [label, name] : {std::pair{"picture", "ART.ANS"}, {"plain text", "TEXT.ANS"}}) {
    benchmark::RegisterBenchmark((std::string("print/") + label).c_str(), Print, name)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((std::string("iconv/") + label).c_str(), synthetic::Iconv, name)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::RegisterBenchmark("print rows from cells/picture", PrintRows)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
