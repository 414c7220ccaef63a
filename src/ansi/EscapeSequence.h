#pragma once
#include <algorithm>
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

// The form nearly every sequence of a picture takes, ESC [ with plain numbers
// and ';' and a final byte, all in `held`: read inline, in a few steps a
// byte. Gives its length, or 0 for any other form, which is left to
// ReadEscapeSequence. What it reads, it reads exactly as that would.
inline int32_t ReadPlainControlSequence(std::span<const uint8_t> held, EscapeSequence& seq) {
  const uint8_t* const bytes = held.data();
  const std::size_t count = held.size();
  if (count < 3 || bytes[1] != '[') return 0;
  seq.Count = 0;
  int32_t value = -1;
  const auto close = [&seq, &value] {
    if (seq.Count < EscapeSequence::Capacity) {
      seq.Values[seq.Count] = value;
      seq.SubParameter[seq.Count++] = false;
    }
    value = -1;
  };
  std::size_t i = 2;
  for (; i < count; ++i) {
    const uint8_t b = bytes[i];
    if (b >= '0' && b <= '9') {
      value = std::min(std::max(value, 0) * 10 + (b - '0'), EscapeSequence::Largest);
    } else if (b == ';') {
      close();
    } else {
      break;
    }
  }
  // Anything else in 30h-3Fh, an intermediate byte, or a cut-off sequence:
  // not the plain form.
  if (i == count || bytes[i] < 0x40 || bytes[i] > 0x7E) return 0;
  if (i > 2) close();
  seq.Type = EscapeSequence::Control;
  seq.Private = 0;
  seq.Final = bytes[i];
  return static_cast<int32_t>(i + 1);
}
