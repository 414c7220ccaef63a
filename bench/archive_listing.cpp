// Entering an art pack against entering a folder: the same 500 pieces with
// SAUCE records, once as a ZIP (deflated, made by Python's zipfile) and once
// unpacked in a host folder. One scan is what the list does when it is
// entered: every name found, every piece described from its SAUCE record.
// "Cold" scans on a machine that has seen neither before (the pack's
// directory is read and each member unpacked); "Again" scans a second time,
// when the pack's members come from memory.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "ProgramLister.h"
#include "RatioReport.h"
#include "host/ScriptedHost.h"
#include "pc/Clock.h"
#include "pc/Dos.h"
#include "pc/Machine.h"
#include "platform/Platform.h"

namespace {

constexpr int Pieces = 500;

// The pieces: a few kilobytes of colour codes and blocks each, as art packs
// hold, deterministic so that every run measures the same bytes.
const char* const MakePieces = R"PY(
import os, random, sys, zipfile
folder = sys.argv[1]
os.makedirs(folder + "/loose")
random.seed(7)
with zipfile.ZipFile(folder + "/PACK.ZIP", "w", zipfile.ZIP_DEFLATED) as pack:
    for n in range(int(sys.argv[2])):
        body = b""
        while len(body) < 6000:
            body += b"\x1b[%d;3%d;4%dm" % (random.randint(0, 1), random.randint(0, 7),
                                            random.randint(0, 7))
            body += bytes(random.choice(b"\xb0\xb1\xb2\xdb\xdc\xdf ") for _ in range(random.randint(1, 12)))
        title = ("Piece number %d" % n).ljust(35).encode()
        sauce = b"SAUCE00" + title + b"artist".ljust(20) + b"group".ljust(20) + bytes(46)
        art = body + b"\x1a" + sauce
        name = "ART%05d.ANS" % n
        open(folder + "/loose/" + name, "wb").write(art)
        pack.writestr(name, art)
# A folder of 1,000 packs of 20 pieces each, and one of 1,000 files as large
# that are no archives.
with zipfile.ZipFile(folder + "/SMALL.ZIP", "w", zipfile.ZIP_DEFLATED) as pack:
    for n in range(20):
        pack.writestr("ART%05d.ANS" % n, open(folder + "/loose/ART%05d.ANS" % n, "rb").read())
small = open(folder + "/SMALL.ZIP", "rb").read()
os.makedirs(folder + "/packs")
os.makedirs(folder + "/nopacks")
for n in range(1000):
    open(folder + "/packs/P%04d.ZIP" % n, "wb").write(small)
    open(folder + "/nopacks/P%04d.ZIP" % n, "wb").write(bytes(random.randint(32, 126) for _ in range(64)) * (len(small) // 64))
)PY";

struct Fixture {
  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "benchXXXXXX").string();
    folder = mkdtemp(pattern.data());
    const std::string command = "python3 - " + folder + " " + std::to_string(Pieces);
    FILE* python = popen(command.c_str(), "w");
    fputs(MakePieces, python);
    if (pclose(python) != 0) std::abort();
  }
  ~Fixture() { std::filesystem::remove_all(folder); }
  std::string folder;
};

const Fixture& Pieces500() {
  static const Fixture fixture;
  return fixture;
}

// The program on a fresh machine, with the scan the list runs on entering;
// `least` entries are expected.
struct Lister {
  explicit Lister(std::string_view mask = "*.ANS") : Program(Services, mask) {}
  pc::ManualClock Clock;
  host::ScriptedHost Host{Clock};
  pc::Machine Machine{Host, Clock};
  Platform Services{Machine};
  ProgramLister Program;

  void Scan(const std::string& hostFolder, uint16_t least) {
    Program.browser.Browse(Machine.dos().DosPathOf(hostFolder) + "\\");
    if (Program.entries < least) std::abort();
  }
};

std::string FolderOf(bool pack) { return Pieces500().folder + (pack ? "/PACK.ZIP" : "/loose"); }

void ScanCold(benchmark::State& state, const std::string& folder, uint16_t least,
              std::string_view mask = "*.ANS") {
  for (auto _ : state) {
    state.PauseTiming();
    auto lister = std::make_unique<Lister>(mask);
    state.ResumeTiming();
    lister->Scan(folder, least);
    state.PauseTiming();
    lister.reset();
    state.ResumeTiming();
  }
}

void Cold(benchmark::State& state) { ScanCold(state, FolderOf(state.range(0) == 1), Pieces); }

void Again(benchmark::State& state) {
  const std::string folder = FolderOf(state.range(0) == 1);
  Lister lister;
  lister.Scan(folder, Pieces);
  for (auto _ : state) lister.Scan(folder, Pieces);
}

// A folder of 1,000 packs is listed without unpacking them: it costs about
// what a folder of 1,000 files that are no archives costs, all of them
// listed under the mask *.*.
void FolderOfPacks(benchmark::State& state) {
  ScanCold(state, Pieces500().folder + (state.range(0) == 1 ? "/packs" : "/nopacks"), 1000, "*.*");
}

void Register(const char* name, void (*scan)(benchmark::State&), int64_t pack) {
  benchmark::RegisterBenchmark(name, scan)
      ->Arg(pack)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Repetitions(5);
}

}  // namespace

// A pack entered cold unpacks every member, and costs about 2.5 times the
// folder; entered again it costs what the folder does; a folder of packs
// about 1.8 times one of other files, each pack opened once for its
// directory.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Register("cold/folder", Cold, 0);
  Register("cold/pack", Cold, 1);
  Register("again/folder", Again, 0);
  Register("again/pack", Again, 1);
  Register("folder of files", FolderOfPacks, 0);
  Register("folder of packs", FolderOfPacks, 1);
  RatioReport report({{{"cold/pack"}, {"cold/folder"}, 3.5},
                      {{"again/pack"}, {"again/folder"}, 1.5},
                      {{"folder of packs"}, {"folder of files"}, 2.5}});
  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
  return report.AllWithin() ? 0 : 1;
}
