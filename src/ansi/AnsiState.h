#pragma once
#include <cstdint>
#include <string_view>

// The rendition's flags, as bits of one byte; AttrFlags holds a set of them.
enum class AttrFlag : uint8_t { Bright = 1, Blink = 4 };

constexpr AttrFlag operator|(AttrFlag a, AttrFlag b) {
  return static_cast<AttrFlag>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr AttrFlag& operator|=(AttrFlag& set, AttrFlag flag) { return set = set | flag; }
// Whether the set holds the flag.
constexpr bool Has(AttrFlag set, AttrFlag flag) {
  return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) != 0;
}

// The parameter bytes of one escape sequence, at most 20 of them; further
// bytes are dropped. A fixed buffer, since it fills at every sequence of
// every picture.
struct ParamBuffer {
  static constexpr uint8_t Capacity = 20;
  char Text[Capacity] = {};
  uint8_t Length = 0;

  void Clear() { Length = 0; }
  void Append(char c) {
    if (Length < Capacity) Text[Length++] = c;
  }
  std::string_view View() const { return std::string_view(Text, Length); }
};

// What the classic interpreter knows during one conversion; every conversion
// starts from these values. It stays behind after the conversion ends.
struct AnsiState {
  int32_t SourcePos = 0;    // the source byte being handled
  int32_t CursorPos = 0;    // the cell the next character goes to
  int32_t EndPos = 0;       // cells in the cell file: one past the highest ever written
  uint8_t Foreground = 15;  // bright white until the first colour sequence
  uint8_t Background = 0;
  AttrFlag AttrFlags{};  // none set
  ParamBuffer ParamText;
};
