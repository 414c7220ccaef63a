// How long the terminal's image protocols take to encode a whole screen of
// the PC as pixels: the first frame of a view, or any frame after a resize,
// is one of these. Each protocol must take at most 10 ms for it, so that a
// page shows as soon as a key is pressed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Dice.h"
#include "RatioReport.h"
#include "host/PixelScreen.h"

namespace {

constexpr double MostSeconds = 0.010;

// A screen of art at its busiest: every cell a glyph of its own in colours
// of its own.
std::vector<uint8_t> BusyScreen() {
  Dice dice(0x5eed);
  std::vector<uint8_t> cells(25 * 160);
  for (uint8_t& byte : cells) byte = static_cast<uint8_t>(dice.Roll(256) & 0x7F);
  return cells;
}

void WholeFrame(benchmark::State& state, host::GraphicsProtocol protocol) {
  host::PixelScreen screen(protocol, host::Multiplexer::None);
  if (!screen.LoadFont(25, pc::CodePage::Cp437)) {
    state.SkipWithError("no VGA font");
    return;
  }
  screen.Place(host::FitPicture({80, 25}, {8, 16}, {8, 16}, 25));
  const std::vector<uint8_t> cells = BusyScreen();
  pc::Display display;
  display.Cells = cells.data();
  const host::TerminalPicture picture = host::ComposePicture(display, {80, 25}, false);
  std::string out;
  for (auto _ : state) {
    screen.Invalidate();
    out.clear();
    screen.Render(picture, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<RatioReport::Ratio> ratios;
  for (const auto& [name, protocol] : {std::pair{"sixel", host::GraphicsProtocol::Sixel},
                                       std::pair{"kitty", host::GraphicsProtocol::Kitty}}) {
    const std::string run = std::string("whole frame/") + name;
    benchmark::RegisterBenchmark(run.c_str(), WholeFrame, protocol)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
    ratios.push_back({{run, "time"}, {"", "10 ms", MostSeconds}, 1.0});
  }
  RatioReport report(ratios);
  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
  return report.AllWithin() ? 0 : 1;
}
