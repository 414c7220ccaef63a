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
// at that byte. A sequence cut off by `end` is dropped. Reading on past
// `held` may move the source's window, which asks its stop question and lets
// through whatever that throws.
int32_t ReadEscapeSequence(SourceWindow& source, int32_t pos, int32_t end,
                           std::span<const uint8_t> held, EscapeSequence& seq);

// The form nearly every sequence of a picture takes, ESC [ with plain numbers
// and ';' and a final byte, all in `held`: read inline, in a few steps a
// byte. Gives its length, or 0 for any other form, which is left to
// ReadEscapeSequence. What it reads, it reads exactly as that would.
inline int32_t ReadPlainControlSequence(std::span<const uint8_t> held, EscapeSequence& seq) {
  if (held.size() < 3 || held[1] != '[') return 0;
  const uint8_t* p = held.data() + 2;
  const uint8_t* const end = held.data() + held.size();
  // Each parameter is taken whole in a tight loop of its own, the count
  // kept aside until the end: a byte of a sequence takes a few steps.
  const auto digit = [](uint8_t b) { return static_cast<uint8_t>(b - '0'); };
  uint8_t count = 0;
  if (digit(*p) <= 9 || *p == ';') {
    for (;;) {
      int32_t value = -1;
      if (uint8_t d = digit(*p); d <= 9) {
        value = d;
        while (++p != end && (d = digit(*p)) <= 9) {
          value = std::min(value * 10 + d, EscapeSequence::Largest);
        }
        if (p == end) return 0;
      }
      if (count < EscapeSequence::Capacity) {
        seq.Values[count] = value;
        seq.SubParameter[count++] = false;
      }
      if (*p != ';') break;
      if (++p == end) return 0;
    }
  }
  // Anything else in 30h-3Fh or an intermediate byte: not the plain form;
  // a cut-off sequence has returned above.
  if (*p < 0x40 || *p > 0x7E) return 0;
  seq.Type = EscapeSequence::Control;
  seq.Private = 0;
  seq.Final = *p;
  seq.Count = count;
  return static_cast<int32_t>(p + 1 - held.data());
}
