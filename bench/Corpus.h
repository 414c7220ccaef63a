#pragma once
// The real-world art beside the project, in ../shared/corpus from the
// project's root: benchmarks measure on it when it is there and, when it is
// not, say that they skipped it and end with a failure, so that a run that
// measured nothing never passes; nothing of it is copied into the project.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline const std::filesystem::path Corpus =
    std::filesystem::path(TESSERA_BENCH_SOURCES).parent_path() / "../shared/corpus";

// The line that tells a run without the corpus what it left out.
inline void SkippedWithoutCorpus(const char* what) {
  std::printf("skipped: %s, for there is no corpus at %s\n", what, Corpus.c_str());
}

// The ANSI pieces of the corpus, each cut at its first end-of-text mark
// (where the interpreter stops), repeated to `size`; empty without the corpus.
inline std::string RealArt(std::size_t size) {
  std::string pieces;
  if (!std::filesystem::is_directory(Corpus)) return pieces;
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Corpus)) {
    std::string extension = entry.path().extension().string();
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (entry.is_regular_file() && extension == ".ANS") paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());
  for (const auto& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::string piece((std::istreambuf_iterator<char>(in)), {});
    pieces += piece.substr(0, piece.find('\x1a'));
  }
  std::string art;
  while (!pieces.empty() && art.size() < size) art += pieces;
  return art.substr(0, size);
}
