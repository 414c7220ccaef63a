#include "ansi/EscapeSequence.h"

#include "ansi/SourceWindow.h"

namespace {

constexpr uint8_t Bell = 7;
constexpr uint8_t Escape = 27;
constexpr int32_t RanOut = -1;

bool IsParameterByte(uint8_t b) { return b >= 0x30 && b <= 0x3F; }
bool IsIntermediateByte(uint8_t b) { return b >= 0x20 && b <= 0x2F; }
bool IsFinalByte(uint8_t b) { return b >= 0x40 && b <= 0x7E; }

// Takes the sequence apart from the `count` bytes that `at` gives (at(0) is
// the escape byte) and gives its length, or RanOut when it goes on past
// them. Parameter bytes other than digits and separators after the first
// make the sequence one the interpreter does not know.
template <typename Bytes>
int32_t Parse(Bytes at, int32_t count, EscapeSequence& seq) {
  seq.Type = EscapeSequence::Dropped;
  seq.Private = seq.Final = seq.Count = 0;
  if (count < 2) return RanOut;
  const uint8_t introducer = at(1);
  int32_t i = 2;
  if (introducer == '7' || introducer == '8') {
    seq.Type = introducer == '7' ? EscapeSequence::SaveCursor : EscapeSequence::RestoreCursor;
    return i;
  }
  if (introducer == ']') {
    // An operating system command runs to a bell or to ESC \.
    for (; i < count; ++i) {
      if (at(i) == Bell) return i + 1;
      if (at(i) == Escape && i + 1 < count && at(i + 1) == '\\') return i + 2;
    }
    return RanOut;
  }
  if (introducer != '[') return i;

  bool understood = true;
  if (i < count && at(i) >= '<' && at(i) <= '?') seq.Private = at(i++);
  int32_t value = -1;
  bool joined = false, any = false;
  const auto close = [&] {
    if (seq.Count < EscapeSequence::Capacity) {
      seq.Values[seq.Count] = value;
      seq.SubParameter[seq.Count++] = joined;
    }
  };
  for (uint8_t b = 0; i < count && IsParameterByte(b = at(i)); ++i) {
    any = true;
    if (b >= '0' && b <= '9') {
      value = value < 0 ? b - '0' : value * 10 + (b - '0');
      if (value > EscapeSequence::Largest) value = EscapeSequence::Largest;
    } else if (b == ';' || b == ':') {
      close();
      value = -1;
      joined = b == ':';
    } else {
      understood = false;
    }
  }
  if (any) close();
  for (; i < count && IsIntermediateByte(at(i)); ++i) understood = false;
  if (i >= count) return RanOut;
  const uint8_t final = at(i);
  if (!IsFinalByte(final)) return i;
  seq.Final = final;
  if (understood) seq.Type = EscapeSequence::Control;
  return i + 1;
}

}  // namespace

int32_t ReadEscapeSequence(SourceWindow& source, int32_t pos, int32_t end,
                           std::span<const uint8_t> held, EscapeSequence& seq) {
  // Sequences are short and many: they are read from the window's memory,
  // and only one that runs past the window is read again byte by byte.
  const auto heldCount = static_cast<int32_t>(held.size());
  int32_t length = Parse([held](int32_t i) { return held[i]; }, heldCount, seq);
  if (length == RanOut && pos + heldCount < end) {
    length = Parse([&source, pos](int32_t i) { return source.ByteAt(pos + i); }, end - pos, seq);
  }
  return length == RanOut ? end : pos + length;
}
