/*
 * Plays a time-ordered script of input events against a clock and keeps a copy of each frame
 * presented to it. The key, mouse and resize methods all end in Schedule, which files the event in
 * script_. PollInput moves the events whose time has come into pending_, which hands them to the
 * caller with regard to keyRoom. WaitInput polls, and when that brings nothing it sleeps the clock
 * to the next event or the deadline, whichever is earlier, and polls again.
 */
#include "host/ScriptedHost.h"

#include <algorithm>
#include <optional>

namespace host {

std::string Frame::RowText(int row) const {
  std::string text(80, ' ');
  // A row outside the frame reads as 80 spaces instead of indexing past Cells.
  if (row < 0 || row >= Rows) return text;
  for (int column = 0; column < 80; ++column) text[column] = static_cast<char>(Char(column, row));
  return text;
}

namespace {
using Kind = pc::InputEvent::Kind;
}  // namespace

ScriptedHost::ScriptedHost(pc::Clock& clock) : clock_(clock) {}

void ScriptedHost::Schedule(uint64_t atMicros, const pc::InputEvent& event) {
  // Keep the script in time order; events of the same time stay in the order given.
  auto later = std::upper_bound(script_.begin(), script_.end(), atMicros,
                                [](uint64_t at, const Scheduled& s) { return at < s.AtMicros; });
  // With events at 0, 0 and 500, a new one at 0 goes in third, ahead of the 500.
  script_.insert(later, Scheduled{atMicros, event});
}

void ScriptedHost::PressKey(uint8_t scanCode, uint8_t character, uint8_t shiftFlags,
                            uint64_t atMicros) {
  // The scan code fills the high byte and the character the low one: 0x1E with 'a' (0x61) gives
  // 0x1E61. Shift keys carry 0 here.
  const uint16_t biosKey =
      pc::IsShiftKey(scanCode) ? 0 : static_cast<uint16_t>((scanCode << 8) | character);
  Schedule(
      atMicros,
      {.Type = Kind::KeyPress, .ScanCode = scanCode, .BiosKey = biosKey, .ShiftFlags = shiftFlags});
}

void ScriptedHost::ReleaseKey(uint8_t scanCode, uint64_t atMicros) {
  Schedule(atMicros, {.Type = Kind::KeyRelease, .ScanCode = scanCode});
}

void ScriptedHost::TypeKey(uint8_t scanCode, uint8_t character, uint64_t atMicros) {
  PressKey(scanCode, character, 0, atMicros);
  // Both events have the same time; Schedule's stable order keeps the release behind its press.
  ReleaseKey(scanCode, atMicros);
}

void ScriptedHost::PressKey(const pc::KeyInfo& key, uint64_t atMicros) {
  PressKey(key.ScanCode, key.Character(), key.ShiftFlags, atMicros);
}

void ScriptedHost::TypeKey(const pc::KeyInfo& key, uint64_t atMicros) {
  PressKey(key, atMicros);
  ReleaseKey(key.ScanCode, atMicros);
}

void ScriptedHost::TypeText(std::string_view text, uint64_t atMicros) {
  for (char c : text) {
    // A character that no key produces is skipped without an error.
    if (std::optional<pc::KeyInfo> key = pc::KeyForCharacter(c)) TypeKey(*key, atMicros);
  }
}

void ScriptedHost::MoveMouseTo(uint16_t column, uint16_t row, uint64_t atMicros) {
  Schedule(atMicros, {.Type = Kind::MouseMove, .Column = column, .Row = row});
}

void ScriptedHost::SetButtons(uint16_t buttons, uint64_t atMicros) {
  Schedule(atMicros, {.Type = Kind::MouseButtons, .Buttons = buttons});
}

void ScriptedHost::Resize(uint16_t columns, uint16_t rows, uint64_t atMicros) {
  Schedule(atMicros, {.Type = Kind::Resize, .Column = columns, .Row = rows});
}

void ScriptedHost::Present(const pc::Display& display) {
  Frame frame;
  frame.AtMicros = clock_.NowMicros();
  frame.Rows = display.Rows;
  frame.Monochrome = display.Monochrome;
  frame.BlinkEnabled = display.BlinkEnabled;
  frame.CursorVisible = display.CursorVisible;
  frame.CursorRow = display.CursorRow;
  frame.CursorColumn = display.CursorColumn;
  frame.PointerVisible = display.PointerVisible;
  frame.PointerRow = display.PointerRow;
  frame.PointerColumn = display.PointerColumn;
  frame.Colours = display.Colours;
  frame.Characters = display.Characters;
  frame.Glyphs = display.Glyphs;
  frame.NineDotColumns = display.NineDotColumns;
  frame.LineGraphics = display.LineGraphics;
  // The bytes are copied, so the frame keeps what was shown when the display changes later.
  // Without cells it gets zeros of the same size, 4000 bytes for 25 rows, so Char and Attr stay
  // within the vector.
  if (display.Cells) frame.Cells.assign(display.Cells, display.Cells + display.Rows * 80 * 2);
  else frame.Cells.assign(display.Rows * 80 * 2, 0);
  frames_.push_back(std::move(frame));
}

void ScriptedHost::PollInput(std::vector<pc::InputEvent>& events, size_t keyRoom) {
  pending_.NextRound();
  while (!script_.empty() && script_.front().AtMicros <= clock_.NowMicros()) {
    const pc::InputEvent& e = script_.front().Event;
    // A terminal without release reports never sends them.
    if (reportsReleases_ || e.Type != pc::InputEvent::Kind::KeyRelease) pending_.Add(e);
    // Ends the life of e, so it has to follow the Add.
    script_.pop_front();
  }
  pending_.HandOut(events, keyRoom);
}

void ScriptedHost::WaitInput(uint64_t deadlineMicros, std::vector<pc::InputEvent>& events,
                             size_t keyRoom) {
  // The caller's vector may already hold events, so growth counts, not emptiness.
  const size_t before = events.size();
  PollInput(events, keyRoom);
  if (events.size() > before) return;
  // Nothing more is coming: keys held back for want of room are not for a
  // program that waits without taking them.
  if (script_.empty()) {
    // UINT64_MAX stands for no deadline: with the script empty, nothing could end such a wait.
    if (deadlineMicros == UINT64_MAX) throw ScriptExhausted();
    clock_.SleepUntil(deadlineMicros);
    return;
  }
  // With the next event at 500 and the deadline at 300, the sleep ends at 300 and the event stays
  // in the script.
  clock_.SleepUntil(std::min(script_.front().AtMicros, deadlineMicros));
  PollInput(events, keyRoom);
}

}  // namespace host
