#pragma once
#include <cstdint>
#include <span>

class SourceWindow;

// One escape sequence of a picture, read whole: a control sequence (ESC [,
// parameter bytes 30h-3Fh, intermediate bytes 20h-2Fh, a final byte
// 40h-7Eh), ESC 7 or ESC 8, or anything the picture cannot use, which is
// dropped whole.
struct EscapeSequence {
  enum Kind : uint8_t { Dropped, Control, SaveCursor, RestoreCursor };
  static constexpr uint8_t Capacity = 16;       // parameters kept; later ones are dropped
  static constexpr int32_t Largest = 99999999;  // larger numbers count as this

  Kind Type = Dropped;
  uint8_t Private = 0;  // '<', '=', '>' or '?' as the first parameter byte, else 0
  uint8_t Final = 0;
  uint8_t Count = 0;
  int32_t Values[Capacity];     // -1 for an empty parameter
  bool SubParameter[Capacity];  // joined to the one before by ':'

  // The parameter's value; `otherwise` when it is empty or missing.
  int32_t Param(int index, int32_t otherwise) const {
    return index < Count && Values[index] >= 0 ? Values[index] : otherwise;
  }
};

// Reads the sequence whose escape byte is at `pos`, looking no further than
// `end`, and gives the position after it. `held` are the bytes from `pos`
// on that the window holds, up to `end`. A byte that cannot continue a
// control sequence breaks it off: the sequence is dropped and reading goes on
// at that byte. A sequence cut off by `end` is dropped.
int32_t ReadEscapeSequence(SourceWindow& source, int32_t pos, int32_t end,
                           std::span<const uint8_t> held, EscapeSequence& seq);
