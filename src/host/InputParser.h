#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/KeySequences.h"
#include "host/MouseTracker.h"
#include "pc/Host.h"

namespace host {

// Turns the bytes a terminal sends into PC input events. It does no I/O and
// reads no clock: bytes come in with the time they arrived, and a sequence
// cut short (a lone ESC, or ESC [ whose rest is still on its way) waits
// until more bytes come or its time is up.
class InputParser {
 public:
  // Terminals send a whole sequence in one write; a lone ESC that long is a
  // press of Esc.
  static constexpr uint64_t EscapeTimeoutMicros = 40'000;

  void Feed(std::string_view bytes, uint64_t nowMicros, std::vector<pc::InputEvent>& events);
  // Settles a waiting sequence whose time is up.
  void Expire(uint64_t nowMicros, std::vector<pc::InputEvent>& events);
  // The reader stopped reading with the rest of a waiting sequence still in
  // the terminal: its time starts anew when reading goes on.
  void RestartTimeout(uint64_t nowMicros) { deadline_ = nowMicros + EscapeTimeoutMicros; }
  // When a waiting sequence times out; UINT64_MAX when nothing waits.
  uint64_t DeadlineMicros() const { return pending_.empty() ? UINT64_MAX : deadline_; }
  // How many of the bytes fed last wait for the rest of their sequence.
  size_t PendingBytes() const { return pending_.size(); }

  // With real releases every key event needs one, so keys the terminal
  // sends without a release (paste, the wheel) get one at once.
  void SetReleasesReported(bool reported) { releasesReported_ = reported; }
  // Where the PC's screen starts in the terminal, for the mouse.
  void SetScreenOrigin(int column, int row) { mouse_.SetOrigin(column, row); }
  // Where the screen is a picture, the PC cell under each terminal cell.
  void SetCellMapping(std::function<int(int)> column, std::function<int(int)> row) {
    mouse_.SetMapping(std::move(column), std::move(row));
  }

  // The terminal's answers to the start-up queries.
  bool KeyboardProtocolAnswered() const { return keyboardProtocolAnswered_; }
  bool DeviceAttributesAnswered() const { return deviceAttributesAnswered_; }
  bool SixelOffered() const { return sixelOffered_; }  // attribute 4 among the device's
  bool KittyGraphicsAnswered() const { return kittyGraphicsAnswered_; }
  // The pixels of a cell and of the text area, as the terminal said.
  int CellPixelWidth() const { return cellWidth_; }
  int CellPixelHeight() const { return cellHeight_; }
  int AreaPixelWidth() const { return areaWidth_; }
  int AreaPixelHeight() const { return areaHeight_; }

 private:
  // Returns how many bytes it took.
  size_t Drain(bool settle, std::vector<pc::InputEvent>& events);
  // How many bytes the front of `bytes` takes; 0 while it waits for more.
  size_t ParseOne(std::string_view bytes, bool settle, std::vector<pc::InputEvent>& events);
  size_t ParseEscape(std::string_view bytes, bool settle, std::vector<pc::InputEvent>& events);
  size_t ParseUtf8(std::string_view bytes, bool settle, std::vector<pc::InputEvent>& events);
  bool TakeReply(const ControlSequence& sequence);
  void TakeSizeReply(const ControlSequence& sequence);
  // The kitty graphics answer (ESC _ G ... ST): the bytes it took, 0 while
  // its end is still on the way, none when it is not one.
  std::optional<size_t> ParseCommand(std::string_view bytes, bool settle);
  void Press(const pc::KeyInfo& key, std::vector<pc::InputEvent>& events) const;
  void Emit(const KeyReport& report, std::vector<pc::InputEvent>& events) const;

  std::string pending_;
  uint64_t deadline_ = 0;
  MouseTracker mouse_;
  bool releasesReported_ = false;
  bool keyboardProtocolAnswered_ = false;
  bool deviceAttributesAnswered_ = false;
  bool sixelOffered_ = false;
  bool kittyGraphicsAnswered_ = false;
  int cellWidth_ = 0, cellHeight_ = 0, areaWidth_ = 0, areaHeight_ = 0;
};

}  // namespace host
