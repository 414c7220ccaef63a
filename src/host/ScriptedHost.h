#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/PendingInput.h"
#include "pc/Clock.h"
#include "pc/Host.h"
#include "pc/Keys.h"

namespace host {

// Thrown when the program waits for input that the script no longer has:
// the way a scripted run ends.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the script has no more input") {}
};

// A frame as the host received it.
struct Frame {
  uint64_t AtMicros = 0;
  uint8_t Rows = 25;
  bool Monochrome = false;
  bool BlinkEnabled = true;
  bool CursorVisible = false;
  uint8_t CursorRow = 0, CursorColumn = 0;
  bool PointerVisible = false;
  uint8_t PointerRow = 0, PointerColumn = 0;
  std::vector<uint8_t> Cells;  // Rows * 80 * 2
  std::array<pc::Rgb, 16> Colours = pc::VgaPalette;
  pc::CodePage Characters = pc::CodePage::Cp437;
  std::shared_ptr<const pc::LoadedGlyphs> Glyphs;
  bool NineDotColumns = false;
  bool LineGraphics = true;
  uint8_t Char(int column, int row) const { return Cells[(row * 80 + column) * 2]; }  // 0-based
  uint8_t Attr(int column, int row) const { return Cells[(row * 80 + column) * 2 + 1]; }
  std::string RowText(int row) const;  // the 80 characters of a row
};

// A host for tests: input comes from a script with times on the manual
// clock, and every presented frame is kept. Events scheduled without a time
// happen as soon as the program looks for input; those due at one look are
// one burst, handed on as the PC has room for them.
class ScriptedHost final : public pc::Host {
 public:
  explicit ScriptedHost(pc::Clock& clock);

  // --- the script; atMicros 0 means "as soon as the program looks" ---
  void PressKey(uint8_t scanCode, uint8_t character = 0, uint8_t shiftFlags = 0,
                uint64_t atMicros = 0);
  void ReleaseKey(uint8_t scanCode, uint64_t atMicros = 0);
  void TypeKey(uint8_t scanCode, uint8_t character = 0,
               uint64_t atMicros = 0);  // press, then release
  void TypeText(std::string_view text,
                uint64_t atMicros = 0);  // printable characters, Enter as '\r'
  void PressKey(const pc::KeyInfo& key, uint64_t atMicros = 0);  // a key of pc/Keys.h
  void TypeKey(const pc::KeyInfo& key, uint64_t atMicros = 0);
  void MoveMouseTo(uint16_t column, uint16_t row, uint64_t atMicros = 0);  // 0-based cell
  void SetButtons(uint16_t buttons, uint64_t atMicros = 0);
  void Resize(uint16_t columns, uint16_t rows, uint64_t atMicros = 0);
  void SetReportsReleases(bool reports) { reportsReleases_ = reports; }
  bool ScriptDone() const { return script_.empty(); }

  // --- what the program showed ---
  const std::vector<Frame>& Frames() const { return frames_; }
  const Frame& LastFrame() const { return frames_.back(); }
  const std::string& StandardOutput() const { return standardOutput_; }

  // --- pc::Host ---
  void Present(const pc::Display& display) override;
  void PollInput(std::vector<pc::InputEvent>& events, size_t keyRoom) override;
  void WaitInput(uint64_t deadlineMicros, std::vector<pc::InputEvent>& events,
                 size_t keyRoom) override;
  bool ReportsReleases() const override { return reportsReleases_; }
  void WriteStandardOutput(std::string_view text) override { standardOutput_.append(text); }

 private:
  struct Scheduled {
    uint64_t AtMicros;
    pc::InputEvent Event;
  };
  void Schedule(uint64_t atMicros, const pc::InputEvent& event);

  pc::Clock& clock_;
  std::deque<Scheduled> script_;
  PendingInput pending_;  // due, and not yet taken by the PC
  std::vector<Frame> frames_;
  std::string standardOutput_;
  bool reportsReleases_ = true;
};

}  // namespace host
