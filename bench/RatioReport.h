#pragma once
// A benchmark's figure alone says little on a shared machine: what counts is
// how it compares with a reference measured in the same run. This reporter
// prints the usual table and, at the end, each ratio of two figures with both
// inputs, from the minimum and from the median of the repetitions, against
// the bounds the ratio must keep.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReport : public benchmark::ConsoleReporter {
 public:
  // One figure of a run: "time" is real seconds per iteration, anything
  // else names one of the run's counters. A side without a run stands for
  // a fixed figure, such as the exact time or a figure recorded earlier.
  struct Side {
    std::string Run;
    std::string Quantity = "time";
    double Fixed = 0;
  };
  struct Ratio {
    Side Top;
    Side Bottom;
    double Most = 1;
    double Least = 0;
  };

  explicit RatioReport(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      const std::string& name = run.run_name.function_name;
      samples_[{name, "time"}].push_back(run.real_accumulated_time /
                                         static_cast<double>(run.iterations));
      for (const auto& [counter, value] : run.counters) samples_[{name, counter}].push_back(value);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    std::printf("\nRatios (minimum and median of the repetitions):\n");
    for (const Ratio& ratio : ratios_) PrintRatio(ratio);
    ConsoleReporter::Finalize();
  }

  // True when every ratio was measured and, by its minimum, within bounds.
  bool AllWithin() const { return allWithin_; }

 private:
  struct Figures {
    double Min = 0;
    double Median = 0;
    bool Measured = false;
  };

  Figures FiguresOf(const Side& side) const {
    if (side.Run.empty()) return {side.Fixed, side.Fixed, true};
    const auto found = samples_.find({side.Run, side.Quantity});
    if (found == samples_.end() || found->second.empty()) return {};
    std::vector<double> values = found->second;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median =
        values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {values.front(), median, true};
  }

  static std::string Named(const Side& side) {
    if (side.Run.empty()) return side.Quantity;
    return side.Quantity == "time" ? side.Run : side.Run + " (" + side.Quantity + ")";
  }

  static std::string Shown(double value, const std::string& quantity) {
    char text[32];
    if (quantity == "time") std::snprintf(text, sizeof text, "%.2f ms", value * 1e3);
    else std::snprintf(text, sizeof text, "%.6g", value);
    return text;
  }

  void PrintRatio(const Ratio& ratio) {
    const Figures top = FiguresOf(ratio.Top);
    const Figures bottom = FiguresOf(ratio.Bottom);
    std::printf("  %s / %s:", Named(ratio.Top).c_str(), Named(ratio.Bottom).c_str());
    if (!top.Measured || !bottom.Measured || bottom.Min == 0 || bottom.Median == 0) {
      std::printf(" not measured\n");
      allWithin_ = false;
      return;
    }
    const double atMin = top.Min / bottom.Min;
    const double atMedian = top.Median / bottom.Median;
    const bool within = atMin <= ratio.Most && atMin >= ratio.Least;
    allWithin_ = allWithin_ && within;
    const std::string& topUnit = ratio.Top.Quantity;
    const std::string& bottomUnit = ratio.Bottom.Run.empty() ? topUnit : ratio.Bottom.Quantity;
    std::printf("\n    min %s / %s = %.3f, median %s / %s = %.3f; %.2f to %.2f: %s\n",
                Shown(top.Min, topUnit).c_str(), Shown(bottom.Min, bottomUnit).c_str(), atMin,
                Shown(top.Median, topUnit).c_str(), Shown(bottom.Median, bottomUnit).c_str(),
                atMedian, ratio.Least, ratio.Most, within ? "ok" : "OUT");
  }

  std::vector<Ratio> ratios_;
  std::map<std::pair<std::string, std::string>, std::vector<double>> samples_;
  bool allWithin_ = true;
};
