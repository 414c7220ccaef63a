#pragma once
// The real-world art beside the project: benchmarks measure on it when it is
// there and say so when it is not; nothing of it is copied into the project.
#include <filesystem>

inline const std::filesystem::path Corpus =
    std::filesystem::path(TESSERA_BENCH_SOURCES) / "../../shared/corpus";
