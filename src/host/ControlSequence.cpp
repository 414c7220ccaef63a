/*
 * Splits one escape sequence at the front of the input into its introducer, private marker,
 * parameters, intermediate and final byte. ScanControlSequence keeps no state between calls: after
 * Partial the caller keeps the bytes and scans again from ESC once more have come. Parameter reads
 * the numbers back and gives a fallback where one was left out.
 */
#include "host/ControlSequence.h"

#include <algorithm>

namespace host {
namespace {

// Nothing a terminal sends as input is longer; more is noise to swallow.
constexpr size_t LongestSequence = 64;
constexpr int LargestParameter = 1 << 20;
// Marks a parameter without digits, so that an explicit 0 is told apart from an empty one.
constexpr int Missing = -1;
constexpr size_t X10ReportBytes = 3;

bool IsPrivateMarker(char c) { return c == '<' || c == '=' || c == '>' || c == '?'; }

}  // namespace

int ControlSequence::Parameter(size_t index, size_t sub, int fallback) const {
  if (index >= Parameters.size() || sub >= Parameters[index].size()) return fallback;
  const int value = Parameters[index][sub];
  return value == Missing ? fallback : value;
}

// length is meaningful only on Complete, and Raw points into bytes, so it must be used before the
// caller changes them.
Match ScanControlSequence(std::string_view bytes, ControlSequence& sequence, size_t& length) {
  if (bytes.size() < 2) return Match::Partial;
  if (bytes[1] != '[' && bytes[1] != 'O') return Match::NotMine;
  sequence = ControlSequence{};
  sequence.Introducer = bytes[1];
  size_t i = 2;
  if (sequence.Introducer == '[' && i < bytes.size() && IsPrivateMarker(bytes[i]))
    sequence.Private = bytes[i++];

  std::vector<int>* parameter = nullptr;
  for (; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (i >= LongestSequence) {
      // Noise: skip to its end, as far as it has come, and call it done.
      while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x3F) ++i;
      if (i < bytes.size() && bytes[i] >= 0x40 && bytes[i] <= 0x7E) ++i;
      sequence.Final = 0;
      length = i;
      return Match::Complete;
    }
    if (c >= '0' && c <= '9') {
      if (!parameter) parameter = &sequence.Parameters.emplace_back(1, Missing);
      int& value = parameter->back();
      // The cap keeps the next digit far from overflow: 1048576 * 10 + 9 still fits an int.
      value = value == Missing ? c - '0' : std::min(value * 10 + (c - '0'), LargestParameter);
    } else if (c == ';' || c == ':') {
      // A separator with no digits before it leaves an empty parameter: "ESC [ ; 5 u" gives
      // {Missing} and {5}.
      if (!parameter) parameter = &sequence.Parameters.emplace_back(1, Missing);
      if (c == ';') {
        parameter = &sequence.Parameters.emplace_back(1, Missing);
      } else {
        parameter->push_back(Missing);
      }
    } else if (c == '$' && sequence.Introducer == '[' && !sequence.Private) {
      // A shifted editing key of rxvt ends in '$', which is otherwise an
      // intermediate byte.
      sequence.Final = c;
      break;
    } else if (c >= 0x20 && c <= 0x2F) {
      sequence.Intermediate = c;
    } else if (c >= 0x40 && c <= 0x7E) {
      sequence.Final = c;
      break;
    } else {
      return Match::NotMine;
    }
  }
  if (!sequence.Final) return Match::Partial;
  length = i + 1;

  // Only a sequence without marker or parameters has bytes after its Final: "ESC [ [ A" is 3 bytes
  // plus After, and "ESC [ M" is 3 plus the raw report, 6 in all.
  const bool bare = sequence.Introducer == '[' && !sequence.Private && sequence.Parameters.empty();
  if (bare && sequence.Final == '[') {
    if (length >= bytes.size()) return Match::Partial;
    sequence.After = bytes[length++];
  } else if (bare && sequence.Final == 'M') {
    if (length + X10ReportBytes > bytes.size()) return Match::Partial;
    length += X10ReportBytes;
  }
  sequence.Raw = bytes.substr(0, length);
  return Match::Complete;
}

}  // namespace host
