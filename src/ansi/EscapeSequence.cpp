#include "ansi/EscapeSequence.h"

#include "ansi/SourceWindow.h"

namespace {

constexpr uint8_t Bell = 7;
constexpr uint8_t Escape = 27;

bool IsParameterByte(uint8_t b) { return b >= 0x30 && b <= 0x3F; }
bool IsIntermediateByte(uint8_t b) { return b >= 0x20 && b <= 0x2F; }
bool IsFinalByte(uint8_t b) { return b >= 0x40 && b <= 0x7E; }

// The parameter bytes from `pos` on, taken apart into numbers; gives the
// position after them. Parameter bytes other than digits and separators
// after the first make the sequence one nobody asked for.
int32_t ReadParameters(SourceWindow& source, int32_t pos, int32_t end, EscapeSequence& seq,
                       bool& understood) {
  uint8_t b = pos < end ? source.ByteAt(pos) : 0;
  if (b >= '<' && b <= '?') {
    seq.Private = b;
    ++pos;
  }
  int32_t value = -1;
  bool joined = false;
  const auto close = [&] {
    if (seq.Count < EscapeSequence::Capacity) {
      seq.Values[seq.Count] = value;
      seq.SubParameter[seq.Count++] = joined;
    }
  };
  bool any = false;
  for (; pos < end && IsParameterByte(b = source.ByteAt(pos)); ++pos) {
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
  return pos;
}

}  // namespace

int32_t ReadEscapeSequence(SourceWindow& source, int32_t pos, int32_t end, EscapeSequence& seq) {
  seq.Type = EscapeSequence::Dropped;
  seq.Private = seq.Final = seq.Count = 0;
  if (pos + 1 >= end) return end;
  const uint8_t introducer = source.ByteAt(pos + 1);
  pos += 2;
  if (introducer == '7' || introducer == '8') {
    seq.Type = introducer == '7' ? EscapeSequence::SaveCursor : EscapeSequence::RestoreCursor;
    return pos;
  }
  if (introducer == ']') {
    // An operating system command runs to a bell or to ESC \.
    for (; pos < end; ++pos) {
      const uint8_t b = source.ByteAt(pos);
      if (b == Bell) return pos + 1;
      if (b == Escape && pos + 1 < end && source.ByteAt(pos + 1) == '\\') return pos + 2;
    }
    return end;
  }
  if (introducer != '[') return pos;

  bool understood = true;
  pos = ReadParameters(source, pos, end, seq, understood);
  for (; pos < end && IsIntermediateByte(source.ByteAt(pos)); ++pos) understood = false;
  if (pos >= end) return end;
  const uint8_t final = source.ByteAt(pos);
  if (!IsFinalByte(final)) return pos;
  seq.Final = final;
  if (understood) seq.Type = EscapeSequence::Control;
  return pos + 1;
}
