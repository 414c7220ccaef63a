#include "mainscreen/InputCodes.h"
#include "mainscreen/MainScreen.h"

namespace {

constexpr char SearchKey = '/';
// Keys typed further apart than this start a new type-ahead.
constexpr uint64_t TypeAheadPauseMicros = 1'000'000;

bool IsLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

InputCode MainScreen::TypedCode(char character) {
  if (character == SearchKey) return InputCode::SearchField;
  if (!IsLetterOrDigit(character)) return InputCode::None;
  typed_ = character;
  return InputCode::TypeAhead;
}

bool MainScreen::ArrangeList(InputCode code) {
  switch (code) {
    case InputCode::NextOrder: browser_.CycleOrder(); return true;
    case InputCode::ReverseOrder: browser_.ReverseOrder(); return true;
    case InputCode::SearchField: EditFilter(); return true;
    case InputCode::TypeAhead: TypeAheadTo(typed_); return true;
    default: return false;
  }
}

// A key that goes on a type-ahead searches from the current entry, which
// may match the longer start as well; a new one searches from the next.
void MainScreen::TypeAheadTo(char character) {
  const uint64_t now = console_.NowMicros();
  const bool goesOn = !typedPrefix_.empty() && now - lastTypedMicros_ <= TypeAheadPauseMicros;
  if (!goesOn) typedPrefix_.clear();
  typedPrefix_ += character;
  lastTypedMicros_ = now;
  browser_.FindPrefix(typedPrefix_, goesOn);
}
