#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace host {

// How a sub-parser answers for the bytes at the front of the input.
enum class Match : uint8_t {
  Complete,  // it took Length bytes
  Partial,   // they may become its sequence: wait for more (or the timeout)
  NotMine,   // they are not its sequence
};

// A CSI (ESC [) or SS3 (ESC O) sequence taken apart: "ESC [ ? 1 ; 2 : 3 u"
// is Introducer '[', Private '?', parameters {1} and {2, 3}, Final 'u'.
struct ControlSequence {
  char Introducer = 0;  // '[' or 'O'
  char Private = 0;     // '<', '=', '>' or '?' right after the introducer
  char Intermediate = 0;
  char Final = 0;                            // 0: a sequence too long to be anything but noise
  char After = 0;                            // the letter after "ESC [ [" (a console's F1 to F5)
  std::vector<std::vector<int>> Parameters;  // each with its ':' sub-parameters
  std::string_view Raw;  // the bytes, for reports that carry raw bytes (X10 mouse)

  // The sub-parameter, or fallback when it is missing or empty.
  int Parameter(size_t index, size_t sub = 0, int fallback = 0) const;
};

// Reads a control sequence at the front of bytes (which start with ESC).
// Complete takes the whole sequence, including the three raw bytes of an
// X10 mouse report; NotMine means ESC is not followed by a well-formed one.
Match ScanControlSequence(std::string_view bytes, ControlSequence& sequence, size_t& length);

}  // namespace host
