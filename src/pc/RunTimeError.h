#pragma once
#include <stdexcept>
#include <string>

namespace pc {

// A run-time error of the program (100 read, 101 write, 103 file not open,
// 203 heap overflow): it unwinds to the host, which restores the terminal,
// reports "Runtime error N" and exits with N.
struct RunTimeError : std::runtime_error {
  explicit RunTimeError(int code)
      : std::runtime_error("Runtime error " + std::to_string(code)), Code(code) {}
  int Code;
};

// The program asked to terminate with an exit code.
struct ProgramExit {
  int Code;
};

}  // namespace pc
