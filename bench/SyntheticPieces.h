#pragma once
// The pieces the benchmarks measure and the yardstick they are held to.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace synthetic {

constexpr std::size_t PictureSize = 10u << 20;

// A small deterministic generator, so every run measures the same bytes.
class Dice {
 public:
  uint32_t Roll(uint32_t sides) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(state_ >> 33) % sides;
  }

 private:
  uint64_t state_ = 0x1234567;
};

inline std::string Number(uint32_t n) { return std::to_string(n); }

inline std::string SyntheticArt(std::size_t size) {
  Dice dice;
  std::string art;
  art.reserve(size + 256);
  int column = 0;
  while (art.size() < size) {
    switch (dice.Roll(10)) {
      case 0:
      case 1:
        art += "\x1b[" + std::string(dice.Roll(2) ? "1;" : "0;") + "3" + Number(dice.Roll(8)) +
               ";4" + Number(dice.Roll(8)) + "m";
        break;
      case 2:
        art += "\x1b[" + Number(1 + dice.Roll(6)) + "C";
        column += 4;
        break;
      case 3:
        if (column > 6) art += "\x1b[" + Number(1 + dice.Roll(5)) + "D";
        break;
      case 4:
        art += '\t';
        column = (column / 8 + 1) * 8;
        break;
      case 5: art += "\x1b[" + Number(1 + dice.Roll(2)) + "A" + "\x1b[2B"; break;
      default:
        for (uint32_t n = 1 + dice.Roll(10); n > 0; --n, ++column) {
          art += static_cast<char>(dice.Roll(3) ? 0xB0 + dice.Roll(48) : 'A' + dice.Roll(26));
        }
        break;
    }
    if (column >= 70) {
      art += "\r\n";
      column = 0;
    }
  }
  return art;
}

inline std::string PlainText(std::size_t size) {
  Dice dice;
  std::string text;
  text.reserve(size + 128);
  while (text.size() < size) {
    std::string line;
    for (uint32_t words = 3 + dice.Roll(10); words > 0 && line.size() < 70; --words) {
      for (uint32_t n = 1 + dice.Roll(8); n > 0; --n)
        line += static_cast<char>('a' + dice.Roll(26));
      line += ' ';
    }
    text += line + "\r\n";
  }
  return text;
}

// iconv turning the file from code page 437 into UTF-8: it reads and writes
// every byte once, the least any such conversion can do.
inline void Iconv(benchmark::State& state, const char* name) {
  const auto bytes = static_cast<int64_t>(std::filesystem::file_size(name));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>("iconv"),
                  const_cast<char*>("-f"),
                  const_cast<char*>("CP437"),
                  const_cast<char*>("-t"),
                  const_cast<char*>("UTF-8"),
                  const_cast<char*>(name),
                  nullptr};
  for (auto _ : state) {
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, "iconv", &actions, nullptr, argv, environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("iconv did not run");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  state.SetBytesProcessed(bytes * state.iterations());
}

// A scratch folder holding the two pieces, ART.ANS and TEXT.ANS, the
// current directory while it lives, so that a machine made after it finds
// them by their plain names.
class PieceFolder {
 public:
  PieceFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "benchXXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    std::filesystem::current_path(folder_);
    std::ofstream("ART.ANS", std::ios::binary) << SyntheticArt(PictureSize);
    std::ofstream("TEXT.ANS", std::ios::binary) << PlainText(PictureSize);
  }
  ~PieceFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  PieceFolder(const PieceFolder&) = delete;
  PieceFolder& operator=(const PieceFolder&) = delete;

 private:
  std::filesystem::path previous_;
  std::string folder_;
};

}  // namespace synthetic
