#pragma once
// Whole processes compared side by side on a shared machine: each round runs
// every contender once, one after the other, so that a slow stretch of the
// machine falls on all of them alike; a ratio is the median of the rounds'
// ratios, held against its bound. A run that measured nothing fails.
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "PtySession.h"
#include "RunProgram.h"

class Interleaved {
 public:
  // One measure of a contender: seconds (or another figure), negative when
  // the run failed.
  using Measure = std::function<double()>;

  void Add(std::string name, Measure measure) {
    contenders_.emplace_back(std::move(name), std::move(measure));
  }
  // `top` is to stay at most `most` times `bottom`.
  void Bound(std::string top, std::string bottom, double most) {
    bounds_.push_back({std::move(top), std::move(bottom), most});
  }

  // Runs the rounds, prints the figures and ratios; true when every bound holds.
  bool Run(int rounds, const char* unit = "ms", double scale = 1e3) {
    std::map<std::string, std::vector<double>> figures;
    for (int round = 0; round < rounds; ++round) {
      for (const auto& [name, measure] : contenders_) figures[name].push_back(measure());
    }
    for (const auto& [name, measure] : contenders_) {
      const std::vector<double>& values = figures[name];
      std::printf("%-44s median %9.3f %s; rounds:", name.c_str(), Median(values) * scale, unit);
      for (const double value : values) std::printf(" %.3g", value * scale);
      std::printf("\n");
    }
    std::printf("\nRatios (median of %d interleaved rounds):\n", rounds);
    bool allWithin = true;
    for (const Ratio& bound : bounds_) {
      const std::vector<double>& top = figures[bound.Top];
      const std::vector<double>& bottom = figures[bound.Bottom];
      std::vector<double> ratios;
      bool measured = !top.empty() && top.size() == bottom.size();
      for (std::size_t k = 0; measured && k < top.size(); ++k) {
        measured = top[k] >= 0 && bottom[k] > 0;
        ratios.push_back(measured ? top[k] / bottom[k] : 0);
      }
      std::printf("  %s / %s: ", bound.Top.c_str(), bound.Bottom.c_str());
      if (!measured) {
        std::printf("not measured: OUT\n");
        allWithin = false;
        continue;
      }
      const double ratio = Median(ratios);
      const bool within = ratio <= bound.Most;
      allWithin = allWithin && within;
      std::printf("%.3f, at most %.2f: %s\n", ratio, bound.Most, within ? "ok" : "OUT");
    }
    return allWithin;
  }

 private:
  struct Ratio {
    std::string Top, Bottom;
    double Most;
  };

  static double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  }

  std::vector<std::pair<std::string, Measure>> contenders_;
  std::vector<Ratio> bounds_;
};

// Seconds from starting a program to its exit, its output going to
// `output`; negative when it failed.
inline double SecondsToRun(const std::vector<std::string>& words,
                           const char* output = "/dev/null") {
  const auto start = std::chrono::steady_clock::now();
  if (!RunProgram(words, output)) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Processor seconds a program used from its start to its exit, its output
// going nowhere; negative when it failed.
inline double ProcessorSecondsToRun(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  int status = 0;
  rusage used{};
  const bool ran = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                   wait4(child, &status, 0, &used) == child && WIFEXITED(status) &&
                   WEXITSTATUS(status) == 0;
  posix_spawn_file_actions_destroy(&actions);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
  };
  return ran ? seconds(used.ru_utime) + seconds(used.ru_stime) : -1;
}

// Seconds from starting a program on a pseudo-terminal of 80 x 25 in
// `folder` to the last byte of the screen it shows before it falls quiet for
// `quiet`, where it is ended. Negative when it wrote nothing.
inline double SecondsToScreen(const std::vector<std::string>& argv, const std::string& folder,
                              std::chrono::milliseconds quiet = std::chrono::milliseconds(300)) {
  const auto start = PtySession::Clock::now();
  PtySession session(argv, folder);
  const PtySession::Output shown = session.ReadUntilQuiet(quiet, std::chrono::seconds(60));
  session.End();
  if (shown.Bytes == 0) return -1;
  return std::chrono::duration<double>(shown.Last - start).count();
}
