#pragma once
// A benchmark's figure alone says little on a shared machine: what counts is
// how it compares with a reference measured in the same run. This reporter
// prints the usual table and, at the end, each ratio of two runs with both
// inputs, from the minimum and from the median of the repetitions, against
// the most the ratio may be.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReport : public benchmark::ConsoleReporter {
 public:
  // Quantity is "time" (real seconds per iteration) or a counter's name.
  struct Ratio {
    std::string Numerator;
    std::string Denominator;
    double Most = 0;
    std::string Quantity = "time";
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

  // True when every ratio was measured and, by its minimum, within its most.
  bool AllWithin() const { return allWithin_; }

 private:
  struct Figures {
    double Min = 0;
    double Median = 0;
    bool Measured = false;
  };

  Figures FiguresOf(const std::string& name, const std::string& quantity) const {
    const auto found = samples_.find({name, quantity});
    if (found == samples_.end() || found->second.empty()) return {};
    std::vector<double> values = found->second;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median =
        values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {values.front(), median, true};
  }

  static std::string Shown(double value, const std::string& quantity) {
    char text[32];
    if (quantity == "time") std::snprintf(text, sizeof text, "%.2f ms", value * 1e3);
    else std::snprintf(text, sizeof text, "%.0f", value);
    return text;
  }

  void PrintRatio(const Ratio& ratio) {
    const Figures top = FiguresOf(ratio.Numerator, ratio.Quantity);
    const Figures bottom = FiguresOf(ratio.Denominator, ratio.Quantity);
    const std::string what = ratio.Quantity == "time" ? "" : " (" + ratio.Quantity + ")";
    std::printf("  %s / %s%s:", ratio.Numerator.c_str(), ratio.Denominator.c_str(), what.c_str());
    if (!top.Measured || !bottom.Measured || bottom.Min == 0 || bottom.Median == 0) {
      std::printf(" not measured\n");
      allWithin_ = false;
      return;
    }
    const double atMin = top.Min / bottom.Min;
    const double atMedian = top.Median / bottom.Median;
    const bool within = atMin <= ratio.Most;
    allWithin_ = allWithin_ && within;
    std::printf("\n    min %s / %s = %.3f, median %s / %s = %.3f; at most %.2f: %s\n",
                Shown(top.Min, ratio.Quantity).c_str(), Shown(bottom.Min, ratio.Quantity).c_str(),
                atMin, Shown(top.Median, ratio.Quantity).c_str(),
                Shown(bottom.Median, ratio.Quantity).c_str(), atMedian, ratio.Most,
                within ? "ok" : "OVER");
  }

  std::vector<Ratio> ratios_;
  std::map<std::pair<std::string, std::string>, std::vector<double>> samples_;
  bool allWithin_ = true;
};
