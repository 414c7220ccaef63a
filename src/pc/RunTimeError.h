#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace pc {

// A run-time error of the program (100 read, 101 write, 103 file not open,
// 203 heap overflow, or the DOS error code of a failed file operation): it
// unwinds to the host, which restores the terminal, reports the error with
// its cause, "Runtime error 101: the disk is full (writing the cell file in
// $TMPDIR/tessera-x1y2z3)", and exits with N.
struct RunTimeError : std::runtime_error {
  // Without a cause the report says what the code means.
  explicit RunTimeError(int code, const std::string& cause = {});
  int Code;
};

// What a run-time error or DOS error code means, in a few words.
std::string_view RunTimeErrorMeaning(int code);

// The program asked to terminate with an exit code.
struct ProgramExit {
  int Code;
};

}  // namespace pc
