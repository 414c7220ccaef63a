#include <charconv>

#include "ansi/ClassicInterpreter.h"
#include "ansi/SourceWindow.h"

namespace {

bool IsDigit(uint8_t b) { return b >= '0' && b <= '9'; }

// SGR colour digits are in ANSI order (red first); the PC's order has blue
// first, so red and blue trade places. 8 and 9 pass through.
constexpr uint8_t PcColour[10] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 9};
static_assert(sizeof PcColour == 10);

// The count of a cursor movement: 1 when there is no plain number or it is
// beyond 32-bit range; otherwise the low 16 bits, taken as signed.
int16_t MovementCount(std::string_view text) {
  if (text.empty() || text.find(';') != std::string_view::npos) return 1;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 1;
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

}  // namespace

// The escape and the byte after it (normally "[") are passed over unread;
// digits and ";" are collected; the final byte, whatever it is, is used up
// by the main loop's own step.
void ClassicInterpreter::InterpretEscape(SourceWindow& source) {
  Ansi.ParamText.Clear();
  Ansi.SourcePos += 2;
  Ansi.ParamStart = Ansi.SourcePos;
  uint8_t b = source.ByteAt(Ansi.SourcePos);
  while (IsDigit(b) || b == ';') {
    Ansi.ParamText.Append(static_cast<char>(b));
    b = source.ByteAt(++Ansi.SourcePos);
  }
  if (b >= 'A' && b <= 'D') {
    MoveByCount(b);
  } else if (b == 'm') {
    SelectRendition(source);
  }
}

void ClassicInterpreter::MoveByCount(uint8_t direction) {
  const int16_t n = MovementCount(Ansi.ParamText.View());
  const int16_t back = static_cast<int16_t>(-n);  // negated in 16 bits: -(-32768) stays
  switch (direction) {
    case 'A': MoveCursor(int32_t{back} * LineWidth); break;
    case 'B': MoveCursor(int32_t{n} * LineWidth); break;
    case 'C': MoveCursor(n); break;
    case 'D': MoveCursor(back); break;
  }
}

// The parameters are read a second time from the source, each run of digits
// taking effect in its order; ";" and the final "m" end a run.
void ClassicInterpreter::SelectRendition(SourceWindow& source) {
  for (int32_t p = Ansi.ParamStart; p <= Ansi.SourcePos; ++p) {
    Ansi.ParamText.Clear();
    for (uint8_t b = source.ByteAt(p); IsDigit(b); b = source.ByteAt(++p)) {
      Ansi.ParamText.Append(static_cast<char>(b));
    }
    const std::string_view text = Ansi.ParamText.View();
    if (text == "0") {
      Ansi.AttrFlags = 0;
      Ansi.Foreground = 7;
      Ansi.Background = 0;
    } else if (text == "1") {
      Ansi.AttrFlags |= Bright;
    } else if (text == "5") {
      Ansi.AttrFlags |= Blink;
    } else if (text.size() == 2 && text[0] == '3') {
      Ansi.Foreground = PcColour[text[1] - '0'];
    } else if (text.size() == 2 && text[0] == '4') {
      Ansi.Background = PcColour[text[1] - '0'];
    }
  }
}
