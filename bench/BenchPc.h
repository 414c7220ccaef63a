#pragma once
// A benchmark's own scratch folder, the current directory while it lives,
// and the virtual PC started there with the program's side of it: made before the benchmarks run,
// removed with all it holds when they are done.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/ScriptedHost.h"
#include "pc/Clock.h"
#include "pc/Machine.h"
#include "platform/Platform.h"

struct BenchFolder {
  BenchFolder() : previous(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "benchXXXXXX").string();
    folder = mkdtemp(pattern.data());
    std::filesystem::current_path(folder);
  }
  ~BenchFolder() {
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  std::filesystem::path previous;
  std::string folder;
};

struct BenchPc {
  BenchPc()
      : machine(std::make_unique<pc::Machine>(host, clock)),
        platform(std::make_unique<Platform>(*machine)) {}

  BenchFolder scratch;
  pc::ManualClock clock;
  host::ScriptedHost host{clock};
  std::unique_ptr<pc::Machine> machine;
  std::unique_ptr<Platform> platform;
};
