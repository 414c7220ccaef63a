// How long the text view takes to open a file that is one line without a
// line end: it searches the whole file twice, back from the end for the last
// page's top and forward for the line's end. The files are sparse, 1 GB and
// 5 GB (of which DOS sees the first 2 GB), so they take no room on the disk;
// what is measured is the scanning. Beside each, the same bytes read twice
// in large blocks and searched for a line end with memchr: the view must
// cost at most 1.5 times that.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RatioReport.h"
#include "host/ScriptedHost.h"
#include "pc/Clock.h"
#include "pc/Machine.h"
#include "platform/Crt.h"
#include "platform/Dos.h"
#include "platform/Platform.h"
#include "platform/ScreenServices.h"
#include "platform/ViewerSettings.h"
#include "viewer/Pager.h"
#include "viewer/TextPager.h"
#include "viewer/TextWindow.h"

namespace {

void MakeSparse(const char* name, off_t bytes) {
  const int fd = open(name, O_CREAT | O_WRONLY | O_TRUNC, 0644);
  if (fd < 0 || ftruncate(fd, bytes) != 0) throw std::runtime_error("no sparse file");
  close(fd);
}

// The program's side of the machine and what a text's pager paints with.
struct Viewing {
  explicit Viewing(pc::Machine& machine) : platform(machine), screen(platform) {}

  Platform platform;
  ScreenServices screen;
  ViewerSettings settings;
};

// The virtual PC, the program's side of it and the two files in a scratch
// folder that is the current directory.
struct Bench {
  Bench() : previous(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "benchXXXXXX").string();
    folder = mkdtemp(pattern.data());
    std::filesystem::current_path(folder);
    MakeSparse("ONE.TXT", off_t{1} << 30);
    MakeSparse("FIVE.TXT", off_t{5} << 30);
    machine = std::make_unique<pc::Machine>(host, clock);
    viewing = std::make_unique<Viewing>(*machine);
  }
  ~Bench() {
    viewing.reset();
    machine.reset();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path previous;
  std::string folder;
  pc::ManualClock clock;
  host::ScriptedHost host{clock};
  std::unique_ptr<pc::Machine> machine;
  std::unique_ptr<Viewing> viewing;
};

Bench* bench = nullptr;

void OpenTextView(benchmark::State& state, const char* name) {
  Viewing& viewing = *bench->viewing;
  crt::Console& console = viewing.platform.Console();
  dos::Runtime& dos = viewing.platform.Dos();
  constexpr int16_t ScreenRows = 25;
  const PagerContext context{viewing.screen, viewing.platform.Bios(), console, viewing.settings,
                             ScreenRows};
  for (auto _ : state) {
    // As the view opens a text: a cleared screen, the two searches, the
    // first page painted, and the file closed again.
    console.TextMode(crt::CO80);
    viewing.screen.SetColors(15, 0);
    console.ClrScr();
    TextPager pager(context, dos, name, [] { return false; });
    pager.PaintPage();
    pager.Close();
  }
  // The bytes DOS sees of the file, which is what the searches cross.
  TextWindow window(dos, name);
  state.SetBytesProcessed(int64_t{window.Length()} * state.iterations());
  window.Close();
}

// The bytes DOS sees of a file, read twice from the host as plainly as it can be.
void PlainScanTwice(benchmark::State& state, const char* name) {
  constexpr std::size_t Block = 1 << 20;
  constexpr off_t DosSees = off_t{2} << 30;
  const int fd = open(name, O_RDONLY | O_CLOEXEC);
  const off_t size = std::min(lseek(fd, 0, SEEK_END), DosSees - 1);
  std::vector<char> block(Block);
  for (auto _ : state) {
    std::size_t ends = 0;
    for (int pass = 0; pass < 2; ++pass) {
      for (off_t at = 0; at < size; at += static_cast<off_t>(Block)) {
        const ssize_t got = pread(fd, block.data(), Block, at);
        if (got <= 0) break;
        ends += std::memchr(block.data(), '\n', static_cast<std::size_t>(got)) != nullptr;
      }
    }
    benchmark::DoNotOptimize(ends);
  }
  close(fd);
}

void Register(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Bench fixture;
  bench = &fixture;
  Register(benchmark::RegisterBenchmark("view/1 GB line", OpenTextView, "ONE.TXT"));
  Register(benchmark::RegisterBenchmark("plain scan/1 GB line", PlainScanTwice, "ONE.TXT"));
  Register(benchmark::RegisterBenchmark("view/5 GB line", OpenTextView, "FIVE.TXT"));
  Register(benchmark::RegisterBenchmark("plain scan/5 GB line", PlainScanTwice, "FIVE.TXT"));
  RatioReport report({{{"view/1 GB line"}, {"plain scan/1 GB line"}, 1.5},
                      {{"view/5 GB line"}, {"plain scan/5 GB line"}, 1.5}});
  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
  return report.AllWithin() ? 0 : 1;
}
