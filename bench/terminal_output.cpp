// What Tessera asks of a terminal and of the machine, measured on a
// pseudo-terminal of 80 x 25 with real pieces of art: the bytes one LineDown
// and one PageDown write, beside what the pages shown hold for a terminal,
// worked out from the piece's cells as this bench runs, and beside what the
// same keys write with the screen as sixel and kitty images; the processor time
// while nothing happens, the resident memory while a piece is shown, and how
// close the emulated modem line keeps to its exact pace; and the time from
// Enter to the first page of a 5 MB piece, shown early and after the whole
// conversion, beside less opening its UTF-8 copy. Without the corpus there is
// nothing to show.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "BenchPc.h"
#include "Corpus.h"
#include "PtySession.h"
#include "RatioReport.h"
#include "RunProgram.h"
#include "pc/Cp437Glyphs.h"
#include "pc/VgaPalette.h"

namespace {

using std::chrono::milliseconds;

struct Piece {
  const char* Name;
  const char* Path;  // in the corpus
};
// Tall pieces with metadata records, several pages each, and a text of many
// pages, which the view pages as text.
const Piece Pieces[] = {{"LD-AF1", "bricas+image-textmode/LD-AF1.ANS"},
                        {"RA-ROUTE", "bricas+image-textmode/RA-ROUTE.ANS"},
                        {"AN-D2", "chung-leong+react-ansi-animation/AN-D2.ANS"},
                        {"CDI-NFO", "AmigaTextFiles+demo/CDI.NFO"}};
const Piece& Shown = Pieces[2];

// The screen as pixels, in each protocol: how many times the text's bytes a
// key wrote when this bench was written, the most of any piece (the text's
// few bytes make CDI-NFO's the most). The terminal says no pixel size here,
// so cells are taken as the PC's, and sixel loses the last row.
struct Protocol {
  const char* Name;
  double LineDown, PageDown;
};
const Protocol Protocols[] = {{"sixel", 23, 14.5}, {"kitty", 7.2, 7.2}};

constexpr const char* Down = "\x1b[B";
constexpr const char* PageDown = "\x1b[6~";
constexpr int LineDowns = 8;
constexpr int PageDowns = 2;  // every piece has three pages at least
constexpr uint16_t PacedSpeed = 2400;
constexpr double PageCells = 80 * 25;

// A folder per piece holding only the piece, so that it is the list's second
// entry after the parent.
std::string FolderOf(const Piece& piece) { return std::string(piece.Name); }

// A page of cells none of which is blank, so that the last cell of the
// paced first page shows on the terminal as the paint ends.
const Piece Filled = {"FILLED", ""};

// Real art of 5 MB, the corpus's pieces one after the other.
const Piece Large = {"LARGE", ""};
constexpr std::size_t LargeSize = 5u << 20;

bool PrepareFolders() {
  std::filesystem::create_directories(FolderOf(Large));
  std::ofstream(FolderOf(Large) + "/PIECE.ANS", std::ios::binary) << RealArt(LargeSize);
  if (!RunProgram({"iconv", "-f", "CP437", "-t", "UTF-8", FolderOf(Large) + "/PIECE.ANS"},
                  (FolderOf(Large) + "/piece.utf8").c_str()))
    return false;
  std::filesystem::create_directories(FolderOf(Filled));
  std::ofstream filled(FolderOf(Filled) + "/PIECE.ANS", std::ios::binary);
  for (int row = 0; row < 30; ++row)
    filled << "\x1b[3" << row % 8 << "m" << std::string(80, static_cast<char>('A' + row % 26));
  for (const Piece& piece : Pieces) {
    const std::filesystem::path source = Corpus / piece.Path;
    if (!std::filesystem::exists(source)) return false;
    std::filesystem::create_directories(FolderOf(piece));
    std::filesystem::create_symlink(std::filesystem::absolute(source),
                                    FolderOf(piece) + "/PIECE.ANS");
  }
  return true;
}

// What the rows of a piece hold for a terminal: each cell's glyph in UTF-8,
// one 24-bit colour sequence per change of colours and a cursor move to the
// start of each row. The cells are the piece's as the program prints them
// raw, two bytes a cell, 80 a row.
class PageContent {
 public:
  static constexpr std::size_t RowBytes = 160;
  static constexpr std::size_t PageRows = 25;

  explicit PageContent(const Piece& piece) {
    const std::string cells = FolderOf(piece) + "/cells";
    if (!RunProgram({TESSERA_BINARY, "--print", "--format", "bin", FolderOf(piece) + "/PIECE.ANS"},
                    cells.c_str()))
      return;
    std::ifstream in(cells, std::ios::binary);
    cells_.assign(std::istreambuf_iterator<char>(in), {});
  }

  std::size_t Rows() const { return cells_.size() / RowBytes; }

  double Bytes(std::size_t firstRow, std::size_t rows) const {
    double bytes = 0;
    int lastAttr = -1;
    for (std::size_t row = firstRow; row < std::min(Rows(), firstRow + rows); ++row) {
      bytes += static_cast<double>(("\x1b[" + std::to_string(row - firstRow + 1) + ";1H").size());
      for (std::size_t cell = 0; cell < RowBytes / 2; ++cell) {
        const auto ch = static_cast<uint8_t>(cells_[row * RowBytes + cell * 2]);
        const auto attr = static_cast<uint8_t>(cells_[row * RowBytes + cell * 2 + 1]);
        const char32_t glyph = pc::Cp437Glyphs[ch];
        bytes += glyph < 0x80 ? 1 : glyph < 0x800 ? 2 : 3;
        if (attr != lastAttr) bytes += static_cast<double>(ColourSequence(attr).size());
        lastAttr = attr;
      }
    }
    return bytes;
  }

  // What the pages after each of `presses` PageDowns hold, on average; the
  // last page ends with the piece.
  double PerPageDown(int presses) const {
    double bytes = 0;
    for (int k = 1; k <= presses; ++k) {
      const std::size_t top = std::min(k * PageRows, Rows() > PageRows ? Rows() - PageRows : 0);
      bytes += Bytes(top, PageRows);
    }
    return bytes / presses;
  }

  // What the rows that come in at the bottom with each of `presses` LineDowns
  // hold, on average.
  double PerLineDown(int presses) const {
    double bytes = 0;
    for (int k = 1; k <= presses; ++k) bytes += Bytes(PageRows - 1 + k, 1);
    return bytes / presses;
  }

 private:
  static std::string ColourSequence(uint8_t attr) {
    const auto rgb = [](const pc::Rgb& c) {
      return std::to_string(c.R) + ";" + std::to_string(c.G) + ";" + std::to_string(c.B);
    };
    return "\x1b[38;2;" + rgb(pc::VgaPalette[attr & 0x0F]) + ";48;2;" +
           rgb(pc::VgaPalette[(attr >> 4) & 0x07]) + "m";
  }

  std::string cells_;
};

const milliseconds Quiet(150);
const milliseconds StartQuiet(400);
const milliseconds Most(20'000);

std::vector<std::string> TesseraWith(std::vector<std::string> options) {
  options.insert(options.begin(), TESSERA_BINARY);
  return options;
}

// Tessera started in the piece's folder with the piece open in the view.
struct Viewing {
  explicit Viewing(const Piece& piece, const char* before = "",
                   const std::vector<std::string>& options = {})
      : session(TesseraWith(options), FolderOf(piece)) {
    session.ReadUntilQuiet(StartQuiet, Most);
    if (*before != '\0') {
      session.Type(before);
      session.ReadUntilQuiet(StartQuiet, Most);
    }
    session.Type(Down);
    session.ReadUntilQuiet(Quiet, Most);
    session.Type("\r");
  }
  ~Viewing() {
    session.Type("\x1b");
    session.ReadUntilQuiet(StartQuiet, Most);
    session.Type("\x1bx\r");
  }

  PtySession session;
};

// The bytes each of `presses` of `key` writes, on average.
double BytesPerKey(PtySession& session, const char* key, int presses) {
  std::size_t bytes = 0;
  for (int k = 0; k < presses; ++k) {
    session.Type(key);
    bytes += session.ReadUntilQuiet(Quiet, Most).Bytes;
  }
  return static_cast<double>(bytes) / presses;
}

void TesseraKeys(benchmark::State& state, const Piece& piece, const char* key, int presses,
                 const std::vector<std::string>& options) {
  for (auto _ : state) {
    Viewing view(piece, "", options);
    view.session.ReadUntilQuiet(StartQuiet, Most);
    state.counters["bytes per key"] = BytesPerKey(view.session, key, presses);
  }
}

// Processor time over a stretch of nothing happening: first on the list,
// then with a piece shown.
void Idle(benchmark::State& state) {
  const milliseconds stretch(1500);
  for (auto _ : state) {
    PtySession session({TESSERA_BINARY}, FolderOf(Shown));
    session.ReadUntilQuiet(StartQuiet, Most);
    double used = -session.ProcessorSeconds();
    session.ReadUntilQuiet(stretch, stretch);
    used += session.ProcessorSeconds();
    session.Type(Down);
    session.ReadUntilQuiet(Quiet, Most);
    session.Type("\r");
    session.ReadUntilQuiet(StartQuiet, Most);
    used -= session.ProcessorSeconds();
    session.ReadUntilQuiet(stretch, stretch);
    used += session.ProcessorSeconds();
    state.counters["processor seconds"] = used;
    state.counters["idle seconds"] = 2 * std::chrono::duration<double>(stretch).count();
    session.Type("\x1b");
    session.ReadUntilQuiet(StartQuiet, Most);
    session.Type("\x1bx\r");
  }
}

void Resident(benchmark::State& state) {
  for (auto _ : state) {
    Viewing view(Shown);
    view.session.ReadUntilQuiet(StartQuiet, Most);
    state.counters["resident bytes"] = view.session.ResidentBytes();
  }
}

// The first page at 2400 bit/s: Alt-P opens the Speed menu on Off, the next
// item is 2400. The paint's output starts with the cleared screen and ends
// with the page's last cell.
void PacedPage(benchmark::State& state) {
  for (auto _ : state) {
    Viewing view(Filled, "\x1bp\x1b[B\r");
    const PtySession::Output page = view.session.ReadUntilQuiet(milliseconds(500), Most);
    state.counters["page seconds"] = page.Seconds();
  }
}

double SecondsSince(PtySession::Clock::time_point start, const PtySession::Output& output) {
  return std::chrono::duration<double>(output.Last - start).count();
}

// From Enter on the piece in the list to the last byte of its first page:
// with the first page shown as soon as it is converted, or, with no option,
// once the whole piece is.
void TesseraFirstPage(benchmark::State& state, const std::vector<std::string>& options) {
  std::vector<std::string> argv = {TESSERA_BINARY};
  argv.insert(argv.end(), options.begin(), options.end());
  for (auto _ : state) {
    PtySession session(argv, FolderOf(Large));
    session.ReadUntilQuiet(StartQuiet, Most);
    session.Type(Down);
    session.ReadUntilQuiet(Quiet, Most);
    const PtySession::Clock::time_point enter = PtySession::Clock::now();
    session.Type("\r");
    state.counters["seconds"] = SecondsSince(enter, session.ReadUntilQuiet(StartQuiet, Most));
    session.Type("\x1b");
    session.ReadUntilQuiet(StartQuiet, Most);
    session.Type("\x1bx\r");
  }
}

// From starting less on the UTF-8 copy to the last byte of its first page.
void LessFirstPage(benchmark::State& state) {
  for (auto _ : state) {
    const PtySession::Clock::time_point start = PtySession::Clock::now();
    PtySession less({"less", "-R", "piece.utf8"}, FolderOf(Large));
    state.counters["seconds"] = SecondsSince(start, less.ReadUntilQuiet(StartQuiet, Most));
    less.Type("q");
  }
}

void Register(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  BenchFolder scratch;
  if (!PrepareFolders()) {
    SkippedWithoutCorpus("every measure of the terminal's output");
    return 1;
  }
  std::vector<RatioReport::Ratio> ratios;
  for (const Piece& piece : Pieces) {
    const std::string name = piece.Name;
    const PageContent content(piece);
    if (content.Rows() < 3 * PageContent::PageRows) {
      std::printf("%s: its cells could not be printed\n", piece.Name);
      return 1;
    }
    Register(benchmark::RegisterBenchmark(("tessera/LineDown/" + name).c_str(), TesseraKeys, piece,
                                          Down, LineDowns, std::vector<std::string>{}));
    Register(benchmark::RegisterBenchmark(("tessera/PageDown/" + name).c_str(), TesseraKeys, piece,
                                          PageDown, PageDowns, std::vector<std::string>{}));
    // The same keys with the screen as pixels, each protocol beside the text.
    for (const Protocol& protocol : Protocols) {
      const std::vector<std::string> options = {"--graphics", protocol.Name};
      for (const auto& [key, bytes, presses, recorded] :
           {std::tuple{"LineDown", Down, LineDowns, protocol.LineDown},
            std::tuple{"PageDown", PageDown, PageDowns, protocol.PageDown}}) {
        const std::string run = "tessera/" + std::string(key) + "/" + name + "/" + protocol.Name;
        Register(
            benchmark::RegisterBenchmark(run.c_str(), TesseraKeys, piece, bytes, presses, options));
        ratios.push_back({{run, "bytes per key"},
                          {"tessera/" + std::string(key) + "/" + name, "bytes per key"},
                          1.25 * recorded});
      }
    }
    ratios.push_back({{"tessera/LineDown/" + name, "bytes per key"},
                      {"", "the new row's content", content.PerLineDown(LineDowns)},
                      1.3});
    ratios.push_back({{"tessera/PageDown/" + name, "bytes per key"},
                      {"", "the page's content", content.PerPageDown(PageDowns)},
                      1.3});
  }
  Register(benchmark::RegisterBenchmark("tessera/first page of 5 MB", TesseraFirstPage,
                                        std::vector<std::string>{"--early-page"}));
  Register(benchmark::RegisterBenchmark("tessera/first page of 5 MB, whole conversion",
                                        TesseraFirstPage, std::vector<std::string>{}));
  Register(benchmark::RegisterBenchmark("less/first page of 5 MB", LessFirstPage));
  ratios.push_back(
      {{"tessera/first page of 5 MB", "seconds"}, {"less/first page of 5 MB", "seconds"}, 2.0});
  Register(benchmark::RegisterBenchmark("tessera/idle", Idle));
  Register(benchmark::RegisterBenchmark("tessera/resident", Resident));
  Register(benchmark::RegisterBenchmark("tessera/paced page", PacedPage));
  ratios.push_back({{"tessera/idle", "processor seconds"}, {"tessera/idle", "idle seconds"}, 0.01});
  ratios.push_back({{"tessera/resident", "resident bytes"}, {"", "4 MiB", 4 << 20}, 1.5});
  ratios.push_back({{"tessera/paced page", "page seconds"},
                    {"", "exact seconds", PageCells * 8 / PacedSpeed},
                    1.01,
                    0.99});
  RatioReport report(ratios);
  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
  return report.AllWithin() ? 0 : 1;
}
