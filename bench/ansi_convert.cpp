// How fast a picture becomes the cell file: a synthetic picture of about
// 10 MB (colour changes, cursor moves forward and back, tabs, line breaks),
// a file of mostly plain text and 10 MB of real art (the corpus's pieces one
// after the other, each up to its end-of-text mark, so without its metadata
// record), each through the classic and the full interpreter, beside iconv
// turning the same file from code page 437 into UTF-8, which reads and
// writes every byte once, and the full interpreter beside the classic one.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchPc.h"
#include "Corpus.h"
#include "IconvBenchmark.h"
#include "RatioReport.h"
#include "SyntheticPieces.h"
#include "ansi/ClassicInterpreter.h"
#include "ansi/FullInterpreter.h"

namespace {

// The interpreters and the source files in the scratch folder.
struct Bench {
  Bench() {
    std::ofstream("ART.ANS", std::ios::binary) << SyntheticArt(PictureSize);
    std::ofstream("TEXT.ANS", std::ios::binary) << PlainText(PictureSize);
    const std::string real = RealArt(PictureSize);
    HasRealArt = !real.empty();
    if (HasRealArt) std::ofstream("REAL.ANS", std::ios::binary) << real;
  }

  bool HasRealArt = false;
  BenchPc pc;
  ViewerSettings settings;
  ClassicInterpreter classic{pc.platform->Dos()};
  FullInterpreter full{pc.platform->Dos()};
};

Bench* bench = nullptr;

void Convert(benchmark::State& state, Interpreter* interpreter, const char* name) {
  const auto bytes = static_cast<int64_t>(std::filesystem::file_size(name));
  int64_t cells = 0;
  for (auto _ : state) {
    const Conversion conversion = interpreter->ConvertAnsi(name, bench->settings, CellFileName);
    if (!conversion.Converted) state.SkipWithError("the conversion failed");
    cells += conversion.CellCount;
  }
  state.SetBytesProcessed(bytes * state.iterations());
  state.counters["cells/s"] =
      benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsRate);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Bench fixture;
  bench = &fixture;
  struct Input {
    const char* Name;
    const char* File;
  };
  std::vector<Input> inputs = {{"picture", "ART.ANS"}, {"plain text", "TEXT.ANS"}};
  if (fixture.HasRealArt) inputs.push_back({"real art", "REAL.ANS"});
  else SkippedWithoutCorpus("converting real art");
  std::vector<RatioReport::Ratio> ratios;
  for (const Input& input : inputs) {
    const std::string classic = std::string("ConvertAnsi/") + input.Name;
    const std::string full = std::string("Full/") + input.Name;
    const std::string iconv = std::string("iconv/") + input.Name;
    for (auto* benchmark :
         {benchmark::RegisterBenchmark(classic.c_str(), Convert, &fixture.classic, input.File),
          benchmark::RegisterBenchmark(full.c_str(), Convert, &fixture.full, input.File),
          benchmark::RegisterBenchmark(iconv.c_str(), Iconv, input.File)})
      benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
    ratios.push_back({{classic}, {iconv}, 1.0});
    ratios.push_back({{full}, {iconv}, 1.0});
    // The full interpreter reads far more of the language, yet a picture in
    // the common part of it should convert nearly as fast.
    ratios.push_back({{full}, {classic}, 1.10});
  }
  RatioReport report(ratios);
  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
  return report.AllWithin() && fixture.HasRealArt ? 0 : 1;
}
