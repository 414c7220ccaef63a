#pragma once
#include <cstdint>

class SourceWindow;

// UTF-8 in a piece's source, read through its window.
namespace utf8_text {

// The longest sequence, in bytes.
constexpr int32_t MaxLength = 4;

// Whether the bytes from 0 to `end` are UTF-8 throughout and hold at least
// one sequence of more than a byte: a piece written today, not in code page
// 437, whose upper half seldom makes a single well-formed sequence.
bool IsUtf8Text(SourceWindow& source, int32_t end);

}  // namespace utf8_text
