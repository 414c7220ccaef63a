// How long a folder of art takes to list, as a person meets it: Tessera
// started in the folder, on a pseudo-terminal, until the list is drawn.
// Every piece carries a metadata record whose title and author the list
// shows, so a listing reads one record per piece and sorts the names.
// Beside it a short script does the same work, and `ls -l` lists the same
// folder on a pseudo-terminal; the growth from 5,000 to 20,000 pieces shows
// whether the listing stays near n log n. Printing one piece of the large
// folder costs the processor what printing it alone in a folder does.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "BenchPc.h"
#include "Dice.h"
#include "Interleaved.h"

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

}  // namespace

// A piece of the large folder, printed there and alone in a folder.
std::string PrintedPiece;

// A listing of 20,000 pieces read cold shows nothing for a while.
const std::chrono::milliseconds Quiet(1000);

int main() {
  BenchFolder scratch;
  FillFolder("SMALL", SmallFolder);
  FillFolder("LARGE", LargeFolder);
  PrintedPiece = std::filesystem::directory_iterator("LARGE")->path().filename().string();
  std::filesystem::create_directory("ALONE");
  std::filesystem::copy_file("LARGE/" + PrintedPiece, "ALONE/" + PrintedPiece);
  const std::string script = std::string(TESSERA_BENCH_SOURCES) + "/sauce_listing.py";
  Interleaved runs;
  runs.Add("tessera/20000 pieces", [] {
    return SecondsToScreen({TESSERA_BINARY, "--no-settings"}, "LARGE", Quiet);
  });
  runs.Add("tessera/5000 pieces", [] {
    return SecondsToScreen({TESSERA_BINARY, "--no-settings"}, "SMALL", Quiet);
  });
  runs.Add("script/20000 pieces", [&] { return SecondsToRun({"python3", script, "LARGE"}); });
  runs.Add("ls -l/20000 pieces", [] { return SecondsToScreen({"ls", "-l"}, "LARGE", Quiet); });
  for (const char* folder : {"LARGE", "ALONE"}) {
    runs.Add(std::string("tessera --print/a piece in ") + folder, [=] {
      return ProcessorSecondsToRun(
          {TESSERA_BINARY, "--no-settings", "--print", std::string(folder) + "/" + PrintedPiece});
    });
  }
  runs.Bound("tessera/20000 pieces", "script/20000 pieces", 0.5);
  runs.Bound("tessera/20000 pieces", "ls -l/20000 pieces", 1.5);
  runs.Bound("tessera/20000 pieces", "tessera/5000 pieces", 4.5);
  runs.Bound("tessera --print/a piece in LARGE", "tessera --print/a piece in ALONE", 1.1);
  return runs.Run(11) ? 0 : 1;
}
