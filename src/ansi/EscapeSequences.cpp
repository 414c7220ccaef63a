#include <algorithm>
#include <cstdint>

#include "ansi/ClassicConversion.h"
#include "ansi/RenditionFold.h"
#include "ansi/SourceWindow.h"
#include "pc/WordWrap.h"

namespace {

// The count of a cursor movement: 1 when there is no plain number or it is
// beyond 32-bit range; otherwise the low 16 bits, taken as signed.
int16_t MovementCount(std::string_view text) {
  if (text.empty()) return 1;
  int64_t value = 0;
  for (const char c : text) {
    if (c == ';') return 1;
    value = value * 10 + (c - '0');
    if (value > INT32_MAX) return 1;
  }
  return static_cast<int16_t>(pc::WrapToWord(value));
}

}  // namespace

void ClassicConversion::InterpretSequence(uint8_t final, const uint8_t* from, const uint8_t* to) {
  if (final == 'm') {
    RenditionFold rendition(ansi_);
    rendition.TakeAll(from, to);
    rendition.ApplyTo(ansi_);
    attribute_ = ComposeAttribute();
  } else {
    MoveByCount(final, std::string_view(reinterpret_cast<const char*>(from),
                                        std::min<std::size_t>(to - from, ParamBuffer::Capacity)));
  }
}

// The escape and the byte after it (normally "[") are passed over unread;
// digits and ";" are collected; the final byte, whatever it is, is used up
// by the main loop's own step.
void ClassicConversion::InterpretEscape(SourceWindow& source) {
  ansi_.ParamText.Clear();
  ansi_.SourcePos += 2;
  RenditionFold rendition(ansi_);
  const auto collect = [&](uint8_t b) {
    ansi_.ParamText.Append(static_cast<char>(b));
    rendition.Take(b);
  };
  // The parameters mostly lie in the window as it is; one that runs past its
  // end goes on byte by byte.
  const std::span<const uint8_t> ahead = source.BytesFrom(ansi_.SourcePos);
  std::size_t n = 0;
  while (n < ahead.size() && ClassicInterpreter::IsParameter(ahead[n])) collect(ahead[n++]);
  ansi_.SourcePos += static_cast<int32_t>(n);
  uint8_t b = n < ahead.size() ? ahead[n] : source.ByteAt(ansi_.SourcePos);
  while (ClassicInterpreter::IsParameter(b)) {
    collect(b);
    b = source.ByteAt(++ansi_.SourcePos);
  }
  Interpret(b, rendition, ansi_.ParamText.View());
}

void ClassicConversion::Interpret(uint8_t final, RenditionFold& rendition,
                                  std::string_view parameters) {
  if (final >= 'A' && final <= 'D') {
    MoveByCount(final, parameters);
  } else if (final == 'm') {
    rendition.ApplyTo(ansi_);
    attribute_ = ComposeAttribute();
  }
}

void ClassicConversion::MoveByCount(uint8_t direction, std::string_view parameters) {
  const int16_t n = MovementCount(parameters);
  // Negated in 16 bits: -(-32768) stays.
  const auto back = static_cast<int16_t>(pc::WrapToWord(-n));
  switch (direction) {
    case 'A': MoveCursor(int32_t{back} * LineWidth); break;
    case 'B': MoveCursor(int32_t{n} * LineWidth); break;
    case 'C': MoveCursor(n); break;
    case 'D': MoveCursor(back); break;
  }
}
