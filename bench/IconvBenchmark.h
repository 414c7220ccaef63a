#pragma once
// The yardstick of the conversions: iconv turning a file from code page 437
// into UTF-8 reads and writes every byte once, the least any of them does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "RunProgram.h"

inline void Iconv(benchmark::State& state, const char* name) {
  const auto bytes = static_cast<int64_t>(std::filesystem::file_size(name));
  for (auto _ : state) {
    if (!RunProgram({"iconv", "-f", "CP437", "-t", "UTF-8", name})) {
      state.SkipWithError("iconv did not run");
      break;
    }
  }
  state.SetBytesProcessed(bytes * state.iterations());
}
