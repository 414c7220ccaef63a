// How fast Tessera draws the corpus's ANSI pieces as PNG pictures with the
// PC's glyphs, beside an independent renderer (ansilove) making the same
// pictures, one run of it a piece as it takes them, and Tessera run once
// for them all: whole processes both, Tessera in at most a tenth of the
// time. And the memory a picture of a million lines
// takes, drawn row by row by the real binary: under 16 MB at its peak.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "BenchPc.h"
#include "Corpus.h"
#include "RatioReport.h"
#include "RunProgram.h"
#include "ansi/FullInterpreter.h"
#include "pixels/FontFile.h"
#include "print/PictureSetup.h"
#include "print/PrintFiles.h"
#include "print/ProgramReader.h"

namespace {

constexpr int MillionLines = 1'000'000;
constexpr double MostMegabytes = 16;

std::vector<std::string> CorpusPieces() {
  std::vector<std::string> paths;
  if (!std::filesystem::is_directory(Corpus)) return paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Corpus)) {
    std::string extension = entry.path().extension().string();
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (entry.is_regular_file() && extension == ".ANS")
      paths.push_back(std::filesystem::canonical(entry.path()).string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

struct Bench {
  BenchPc pc;
  FullInterpreter interpreter{pc.platform->Dos()};
  print::ProgramReader reader{*pc.platform, ViewerSettings{}, interpreter};
  // The pieces the program reads as ANSI art; it pages the others as text.
  std::vector<std::string> pieces = [this] {
    std::vector<std::string> art;
    for (const std::string& piece : CorpusPieces()) {
      bool isAnsi = false;
      if (reader.Recognize(piece, isAnsi).empty() && isAnsi) art.push_back(piece);
    }
    return art;
  }();
  std::optional<pixels::BitmapFont> font;
  print::PrintChoices choices{cli::OutputFormat::Png};
  std::string error = print::PreparePictures({}, 1, font, choices);
};

Bench* bench = nullptr;

// The whole binary, started once for the whole corpus as a person turns a
// collection into pictures: one command with every piece and a folder.
void TesseraPictures(benchmark::State& state) {
  const std::string folder = bench->pc.scratch.folder + "/tessera-pictures";
  std::filesystem::create_directories(folder);
  std::vector<std::string> words = {TESSERA_BINARY, "--print", "--format", "png",
                                    "--ansi",       "full",    "--output", folder};
  words.insert(words.end(), bench->pieces.begin(), bench->pieces.end());
  for (auto _ : state)
    if (!RunProgram(words)) state.SkipWithError("tessera did not draw the corpus");
  state.counters["pieces"] = static_cast<double>(bench->pieces.size());
}

void AnsilovePictures(benchmark::State& state) {
  const std::string picture = bench->pc.scratch.folder + "/ansilove.png";
  for (auto _ : state) {
    for (const std::string& piece : bench->pieces)
      if (!RunProgram({"ansilove", "-q", "-o", picture, piece}))
        state.SkipWithError("ansilove did not run");
  }
}

// The real binary drawing a picture of a million lines to nowhere; its peak
// resident memory in megabytes.
void MillionLinePicture(benchmark::State& state) {
  const std::string piece = bench->pc.scratch.folder + "/MILLION.ANS";
  {
    std::ofstream out(piece, std::ios::binary);
    for (int line = 0; line < MillionLines; ++line)
      out << "\x1b[" << 30 + line % 8 << ";4" << line / 8 % 8 << "m\xdb\xb2 line " << line
          << "\r\n";
  }
  double peak = 0;
  for (auto _ : state) {
    const std::vector<std::string> words = {TESSERA_BINARY, "--print", "--format", "png", piece};
    std::vector<char*> argv;
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
        wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      state.SkipWithError("the picture was not drawn");
    posix_spawn_file_actions_destroy(&actions);
    peak = std::max(peak, static_cast<double>(usage.ru_maxrss) / 1024);
  }
  state.counters["MB"] = peak;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Bench fixture;
  bench = &fixture;
  if (!fixture.error.empty()) {
    std::printf("%s: no pictures to measure.\n", fixture.error.c_str());
    return 1;
  }
  std::vector<RatioReport::Ratio> ratios;
  if (fixture.pieces.empty()) {
    std::printf("No corpus at %s: only the million lines are measured.\n", Corpus.c_str());
  } else {
    for (auto* benchmark : {benchmark::RegisterBenchmark("png/tessera corpus", TesseraPictures),
                            benchmark::RegisterBenchmark("png/ansilove corpus", AnsilovePictures)})
      benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
    ratios.push_back({{"png/tessera corpus"}, {"png/ansilove corpus"}, 0.1});
  }
  benchmark::RegisterBenchmark("png/a million lines", MillionLinePicture)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(1);
  ratios.push_back({{"png/a million lines", "MB"}, {"", "MB", 1}, MostMegabytes});
  RatioReport report(ratios);
  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
  return report.AllWithin() ? 0 : 1;
}
