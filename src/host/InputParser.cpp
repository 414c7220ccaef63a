#include "host/InputParser.h"

#include <algorithm>

#include "host/KeyMap.h"

namespace host {
namespace {

constexpr char Esc = '\x1b';
// The kitty graphics answer is short: ESC _ that long without its end is
// Alt with '_' and the keys typed after it.
constexpr size_t LongestCommand = 256;
// The window operations' answers: the text area's and a cell's size in pixels.
constexpr int AreaPixels = 4, CellPixels = 6;
constexpr int SixelAttribute = 4;

pc::InputEvent KeyEvent(pc::InputEvent::Kind kind, const pc::KeyInfo& key) {
  return {
      .Type = kind, .ScanCode = key.ScanCode, .BiosKey = key.BiosKey, .ShiftFlags = key.ShiftFlags};
}

}  // namespace

void InputParser::Feed(std::string_view bytes, uint64_t nowMicros,
                       std::vector<pc::InputEvent>& events) {
  Expire(nowMicros, events);
  const size_t waiting = pending_.size();
  pending_.append(bytes);
  // The time is the oldest waiting byte's: a sequence trickling in byte by
  // byte must not hold its start back for longer.
  if (Drain(false, events) >= waiting) deadline_ = nowMicros + EscapeTimeoutMicros;
}

void InputParser::Expire(uint64_t nowMicros, std::vector<pc::InputEvent>& events) {
  if (!pending_.empty() && nowMicros >= deadline_) Drain(true, events);
}

size_t InputParser::Drain(bool settle, std::vector<pc::InputEvent>& events) {
  size_t position = 0;
  while (position < pending_.size()) {
    const size_t taken = ParseOne(std::string_view(pending_).substr(position), settle, events);
    if (taken == 0) break;
    position += taken;
  }
  pending_.erase(0, position);
  return position;
}

size_t InputParser::ParseOne(std::string_view bytes, bool settle,
                             std::vector<pc::InputEvent>& events) {
  const auto lead = static_cast<uint8_t>(bytes[0]);
  if (lead == Esc) return ParseEscape(bytes, settle, events);
  if (lead >= 0x80) return ParseUtf8(bytes, settle, events);
  if (auto key = ByteKeyInfo(lead, {})) Press(*key, events);
  return 1;
}

// ESC starts a control sequence, Alt with a key, or is Esc by itself.
size_t InputParser::ParseEscape(std::string_view bytes, bool settle,
                                std::vector<pc::InputEvent>& events) {
  if (bytes.size() >= 2 && bytes[1] == '_') {
    if (const std::optional<size_t> taken = ParseCommand(bytes, settle)) return *taken;
  }
  ControlSequence sequence;
  size_t length = 0;
  switch (ScanControlSequence(bytes, sequence, length)) {
    case Match::Complete: {
      MouseTracker::Wheel wheel = MouseTracker::Wheel::None;
      if (mouse_.Take(sequence, events, wheel) == Match::Complete) {
        if (wheel != MouseTracker::Wheel::None) {
          Press(NamedKeyInfo(wheel == MouseTracker::Wheel::Up ? NamedKey::Up : NamedKey::Down, {}),
                events);
        }
      } else if (!TakeReply(sequence)) {
        if (auto report = DecodeKeySequence(sequence)) Emit(*report, events);
      }
      return length;  // a sequence that means nothing here is swallowed whole
    }
    case Match::Partial:
      if (!settle) return 0;
      break;
    case Match::NotMine: break;
  }
  // Not (or not yet, and no longer expected to become) a sequence.
  if (bytes.size() >= 2 && bytes[1] != Esc && static_cast<uint8_t>(bytes[1]) < 0x80) {
    Modifiers alt;
    alt.Alt = true;
    if (auto key = ByteKeyInfo(static_cast<uint8_t>(bytes[1]), alt)) Press(*key, events);
    return 2;
  }
  if (bytes.size() == 1 && !settle) return 0;
  Press(NamedKeyInfo(NamedKey::Esc, {}), events);
  return 1;
}

// A UTF-8 character becomes the CP437 character that looks like it; one the
// PC does not have, and bytes that are not UTF-8, are dropped.
size_t InputParser::ParseUtf8(std::string_view bytes, bool settle,
                              std::vector<pc::InputEvent>& events) {
  const auto lead = static_cast<uint8_t>(bytes[0]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || lead > 0xF4) return 1;
  char32_t character = lead & (0x3F >> (length - 1));
  for (size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) return settle ? 1 : 0;
    const auto next = static_cast<uint8_t>(bytes[i]);
    if ((next & 0xC0) != 0x80) return i;
    character = (character << 6) | (next & 0x3F);
  }
  if (auto key = CharacterKeyInfo(character, {})) Press(*key, events);
  return length;
}

std::optional<size_t> InputParser::ParseCommand(std::string_view bytes, bool settle) {
  if (bytes.size() >= 3 && bytes[2] != 'G') return std::nullopt;
  const size_t end = bytes.find("\x1b\\", 2);
  if (end == std::string_view::npos) {
    if (!settle && bytes.size() < LongestCommand) return 0;
    return std::nullopt;  // Alt with '_', and what was typed after it
  }
  if (bytes.substr(2, end - 2).find(";OK") != std::string_view::npos) kittyGraphicsAnswered_ = true;
  return end + 2;
}

// Answers to the queries sent at start: "CSI ? flags u" says the kitty
// keyboard protocol is there, "CSI ? ... c" is the device attributes that
// every terminal sends and that come last, and "CSI 4/6 ; height ; width t"
// the pixels of the text area and of a cell.
bool InputParser::TakeReply(const ControlSequence& sequence) {
  if (sequence.Introducer != '[') return false;
  if (!sequence.Private && sequence.Final == 't' && sequence.Parameters.size() == 3) {
    TakeSizeReply(sequence);
    return true;
  }
  if (sequence.Private != '?') return false;
  if (sequence.Final == 'u') keyboardProtocolAnswered_ = true;
  if (sequence.Final == 'c') {
    deviceAttributesAnswered_ = true;
    for (size_t i = 1; i < sequence.Parameters.size(); ++i)
      if (sequence.Parameter(i) == SixelAttribute) sixelOffered_ = true;
  }
  return true;
}

void InputParser::TakeSizeReply(const ControlSequence& sequence) {
  const int height = sequence.Parameter(1), width = sequence.Parameter(2);
  if (height <= 0 || width <= 0) return;
  if (sequence.Parameter(0) == AreaPixels) {
    areaWidth_ = width;
    areaHeight_ = height;
  } else if (sequence.Parameter(0) == CellPixels) {
    cellWidth_ = width;
    cellHeight_ = height;
  }
}

void InputParser::Press(const pc::KeyInfo& key, std::vector<pc::InputEvent>& events) const {
  events.push_back(KeyEvent(pc::InputEvent::Kind::KeyPress, key));
  if (releasesReported_) events.push_back(KeyEvent(pc::InputEvent::Kind::KeyRelease, key));
}

// With real releases on, keys come as kitty protocol sequences, whose
// release follows by itself; without, the machine makes up the release.
void InputParser::Emit(const KeyReport& report, std::vector<pc::InputEvent>& events) const {
  const auto kind = report.Type == KeyReport::Event::Release ? pc::InputEvent::Kind::KeyRelease
                                                             : pc::InputEvent::Kind::KeyPress;
  events.push_back(KeyEvent(kind, report.Key));
}

}  // namespace host
