// How long the list takes to be ordered anew and narrowed, on a folder of
// 100,000 entries: names, and for most of them a record with title,
// author, group and date. Each must stay within 50 ms, which a key press
// leaves unnoticed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "RatioReport.h"
#include "browser/EntryText.h"
#include "browser/ListOrder.h"

namespace {

constexpr std::size_t Entries = 100'000;
constexpr double Bound = 0.050;  // seconds

std::string Word(std::mt19937& random, std::size_t length) {
  static constexpr std::string_view Letters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz  ";
  std::string word;
  for (std::size_t k = 0; k < length; ++k) word += Letters[random() % Letters.size()];
  return word;
}

// Names are unique, as in a folder; a tenth of the entries have no record,
// and the authors and groups repeat, as a scene's do.
std::vector<BrowserEntry> Folder() {
  std::mt19937 random(7);
  std::vector<std::string> authors, groups;
  for (int k = 0; k < 500; ++k) authors.push_back(Word(random, 12) + std::string(8, ' '));
  for (int k = 0; k < 60; ++k) groups.push_back(Word(random, 10) + std::string(10, '\0'));
  std::vector<BrowserEntry> folder;
  for (std::size_t k = 0; k < Entries; ++k) {
    char name[9];
    std::snprintf(name, sizeof name, "%08zX", k * 2654435761u % 0xFFFFFFFFu);
    BrowserEntry entry{name, ".ANS", 0, std::nullopt, static_cast<uint32_t>(random() % 200'000)};
    if (k % 10 != 0) {
      SauceInfo info;
      info.Title = Word(random, 29);
      info.Author = authors[random() % authors.size()];
      info.Group = groups[random() % groups.size()];
      info.Date = std::to_string(19900101 + random() % 100'000);
      entry.Description = info;
    }
    folder.push_back(std::move(entry));
  }
  return folder;
}

const std::vector<BrowserEntry>& Shuffled() {
  static const std::vector<BrowserEntry> folder = Folder();
  return folder;
}

// The same with the host's long names shown, most of them sharing a start
// that their aliases cannot tell apart.
std::vector<BrowserEntry> WithLongNames() {
  std::vector<BrowserEntry> folder = Shuffled();
  for (std::size_t k = 0; k < folder.size(); ++k)
    folder[k].LongName = "Ungenannte Skizze " + folder[k].Name + ".ans";
  return folder;
}

const std::vector<BrowserEntry>& ShuffledLongNames() {
  static const std::vector<BrowserEntry> folder = WithLongNames();
  return folder;
}

void Sort(benchmark::State& state, SortKey key, bool reversed, bool longNames = false) {
  const ListOrder order = OrderBy(key, reversed);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<BrowserEntry> list = longNames ? ShuffledLongNames() : Shuffled();
    state.ResumeTiming();
    std::stable_sort(list.begin(), list.end(), order);
    benchmark::DoNotOptimize(list.data());
  }
}

void Filter(benchmark::State& state, const char* text) {
  std::vector<uint32_t> shown;
  for (auto _ : state) {
    shown.clear();
    const std::vector<BrowserEntry>& list = Shuffled();
    for (std::size_t k = 0; k < list.size(); ++k)
      if (entry_text::MatchesFilter(list[k], text)) shown.push_back(static_cast<uint32_t>(k));
    benchmark::DoNotOptimize(shown.data());
  }
  state.counters["shown"] = static_cast<double>(shown.size());
}

void Register(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->MinTime(0.05);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const char* const runs[] = {
      "sort/name", "sort/long name",       "sort/title",     "sort/author, reversed",
      "sort/size", "filter/a common part", "filter/no match"};
  Register(benchmark::RegisterBenchmark(runs[0], Sort, SortKey::Name, false, false));
  Register(benchmark::RegisterBenchmark(runs[1], Sort, SortKey::Name, false, true));
  Register(benchmark::RegisterBenchmark(runs[2], Sort, SortKey::Title, false, false));
  Register(benchmark::RegisterBenchmark(runs[3], Sort, SortKey::Author, true, false));
  Register(benchmark::RegisterBenchmark(runs[4], Sort, SortKey::Size, false, false));
  Register(benchmark::RegisterBenchmark(runs[5], Filter, "ab"));
  Register(benchmark::RegisterBenchmark(runs[6], Filter, "no such text anywhere"));
  std::vector<RatioReport::Ratio> ratios;
  for (const char* run : runs) ratios.push_back({{run}, {"", "50 ms", Bound}, 1.0});
  RatioReport report(ratios);
  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
  return report.AllWithin() ? 0 : 1;
}
