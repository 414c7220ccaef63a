#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "ansi/AnsiState.h"
#include "ansi/Interpreter.h"

class RenditionFold;
class SourceWindow;

// The interpreter the program has always had: a small subset of ANSI (the
// cursor moves A to D, the renditions 0, 1, 5, 3x and 4x), read on one
// stream of cells that is never clipped at the margins.
class ClassicInterpreter : public Interpreter {
 public:
  static constexpr int16_t LineWidth = 80;

  Conversion ConvertAnsi(std::string_view sourcePath, const ViewerSettings& settings,
                         std::string_view cellFile) override;

  // The state the last conversion left behind, for checks of its invariants.
  const AnsiState& State() const { return ansi_; }
  // The bytes of the source the last conversion held in memory at a time.
  uint16_t SourceWindowSize() const { return readBufferSize_; }

 private:
  uint8_t ComposeAttribute() const;
  void PutCells(uint8_t ch, int32_t count);      // count equal cells in the current colours
  void PutCells(std::span<const uint8_t> text);  // a cell for each character, current colours
  uint16_t CursorColumn() const;
  void MoveCursor(int32_t cells);
  void PutBlanks(int32_t count);  // fill blanks: colours 0, flags as they stand
  // The escape sequence at `at` when its final byte lies before `end`, the
  // window's end: the final byte's place, else null and nothing done.
  const uint8_t* InterpretEscapeAt(const uint8_t* at, const uint8_t* end);
  void InterpretEscape(SourceWindow& source);  // the sequence at the source position, anywhere
  // The parameters are the first ParamBuffer::Capacity bytes of them.
  void Interpret(uint8_t final, RenditionFold& rendition, std::string_view parameters);
  void MoveByCount(uint8_t direction, std::string_view parameters);
  void CompleteLastLine();

  AnsiState ansi_;
  // Copied from the settings when a conversion starts: they are read for
  // every cell.
  int16_t viewMode_ = ViewerSettings::Normal;
  bool extendedColors_ = false;
  // The source window's memory.
  uint8_t* readBuffer_ = nullptr;
  uint16_t readBufferSize_ = 0;
  int32_t readBufferBase_ = 0;
};
