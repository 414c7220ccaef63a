// How fast --print turns a piece of about 10 MB into UTF-8 rows with their
// colours, beside iconv on the same file: the whole way (recognition, the
// interpreter and its cell file, the rows), the rows alone from cells in
// memory, and a plain text, which prints straight from the file. Printing
// the piece must stay within twice iconv's time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BenchPc.h"
#include "IconvBenchmark.h"
#include "RatioReport.h"
#include "SyntheticPieces.h"
#include "ansi/ClassicInterpreter.h"
#include "print/ProgramReader.h"
#include "print/RowPrinter.h"

namespace {

// The virtual PC in the scratch folder with the two pieces; the output goes
// nowhere.
struct Bench {
  Bench() : nowhere(open("/dev/null", O_WRONLY)) {
    std::ofstream("ART.ANS", std::ios::binary) << SyntheticArt(PictureSize);
    std::ofstream("TEXT.ANS", std::ios::binary) << PlainText(PictureSize);
  }
  ~Bench() { close(nowhere); }

  void Write(std::string_view bytes) const {
    if (write(nowhere, bytes.data(), bytes.size()) < 0) std::perror("write");
  }

  BenchPc pc;
  ClassicInterpreter interpreter{pc.platform->Dos()};
  print::ProgramReader reader{*pc.platform, ViewerSettings{}, interpreter};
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
  print::PieceReader::Shape shape;
  bench->reader.Interpret("ART.ANS", shape, [&](std::span<const uint8_t> rows, int rowWidth) {
    cells.insert(cells.end(), rows.begin(), rows.end());
    width = rowWidth;
  });
  const print::RowPrinter printer(cli::ColourDepth::TrueColour, shape.BrightBackgrounds);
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
  std::vector<RatioReport::Ratio> ratios;
  for (const auto& [label, name] : {std::pair{"picture", "ART.ANS"}, {"plain text", "TEXT.ANS"}}) {
    const std::string printing = std::string("print/") + label;
    const std::string iconv = std::string("iconv/") + label;
    for (auto* benchmark : {benchmark::RegisterBenchmark(printing.c_str(), Print, name),
                            benchmark::RegisterBenchmark(iconv.c_str(), Iconv, name)})
      benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
    ratios.push_back({{printing}, {iconv}, 2.0});
  }
  benchmark::RegisterBenchmark("print rows from cells/picture", PrintRows)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Repetitions(5);
  RatioReport report(ratios);
  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
  return report.AllWithin() ? 0 : 1;
}
