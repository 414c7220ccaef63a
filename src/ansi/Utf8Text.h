#pragma once
#include <cstdint>

class SourceWindow;

// UTF-8 in a piece's source, read through its window.
namespace utf8_text {

// The longest sequence, in bytes.
constexpr int32_t MaxLength = 4;

// How much of a piece's start tells whether it is UTF-8: as much as the
// window holds at most, so that telling costs no more reading than the
// conversion does anyway.
constexpr int32_t CheckedLength = 1 << 16;

// Whether the bytes up to `end`, as far as CheckedLength, are UTF-8 and
// hold at least one sequence of more than a byte (the last may reach past
// CheckedLength): a piece written today, not in code page 437, whose upper
// half seldom makes even one well-formed sequence.
bool IsUtf8Text(SourceWindow& source, int32_t end);

}  // namespace utf8_text
