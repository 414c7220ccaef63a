#pragma once
#include <cstdint>
#include <string_view>

#include "ansi/AnsiState.h"
#include "ansi/Interpreter.h"
#include "platform/Dos.h"

// The interpreter the program has always had: a small subset of ANSI (the
// cursor moves A to D, the renditions 0, 1, 5, 3x and 4x), read on one
// stream of cells that is never clipped at the margins.
class ClassicInterpreter : public Interpreter {
 public:
  static constexpr int16_t LineWidth = 80;

  // The bytes of a sequence between "ESC [" and its final byte.
  static constexpr bool IsParameter(uint8_t b) { return (b >= '0' && b <= '9') || b == ';'; }
  // The final bytes of the sequences that do something: most do nothing.
  static constexpr bool Acts(uint8_t final) {
    return final == 'm' || (final >= 'A' && final <= 'D');
  }

  // Reads and writes its files through `dos`.
  explicit ClassicInterpreter(dos::Runtime& dos) : dos_(dos) {}
  ClassicInterpreter(const ClassicInterpreter&) = delete;
  ClassicInterpreter& operator=(const ClassicInterpreter&) = delete;

  // See Interpreter::ConvertAnsi, which says what it may throw.
  Conversion ConvertAnsi(std::string_view sourcePath, const ViewerSettings& settings,
                         std::string_view cellFile) override;

  // The state the last conversion left behind, however it ended, for checks
  // of its invariants.
  const AnsiState& State() const { return state_; }
  // The bytes of the source the last conversion held in memory at a time.
  uint16_t SourceWindowSize() const { return sourceWindowSize_; }

 private:
  dos::Runtime& dos_;
  AnsiState state_;
  uint16_t sourceWindowSize_ = 0;
};
