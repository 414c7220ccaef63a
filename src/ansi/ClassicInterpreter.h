#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "ansi/AnsiState.h"
#include "ansi/AttributeComposition.h"
#include "ansi/Interpreter.h"

class RenditionFold;
class SourceWindow;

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

  Conversion ConvertAnsi(std::string_view sourcePath, const ViewerSettings& settings,
                         std::string_view cellFile) override;

  // The state the last conversion left behind, for checks of its invariants.
  const AnsiState& State() const { return ansi_; }
  // The bytes of the source the last conversion held in memory at a time.
  uint16_t SourceWindowSize() const { return readBufferSize_; }

 private:
  uint8_t ComposeAttribute() const {
    return ::ComposeAttribute(ansi_.Foreground, ansi_.Background, ansi_.AttrFlags, viewMode_,
                              extendedColors_);
  }
  void PutCells(uint8_t ch, int32_t count);  // count equal cells in the current colours
  // A cell for each character, in the current colours. Most pictures are
  // short runs of text between escape sequences: this is inline.
  void PutCells(std::span<const uint8_t> text) {
    ansi_.Cells.Put(ansi_.CursorPos, text, attribute_);
    ansi_.CursorPos += static_cast<int32_t>(text.size());
    if (ansi_.CursorPos > ansi_.EndPos) ansi_.EndPos = ansi_.CursorPos;
  }
  uint16_t CursorColumn() const;
  void MoveCursor(int32_t cells);
  void PutBlanks(int32_t count);  // fill blanks: colours 0, flags as they stand
  // A sequence that acts, its parameters lying whole in memory from `from`
  // to `to`.
  void InterpretSequence(uint8_t final, const uint8_t* from, const uint8_t* to);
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
  // The current colours as an attribute, composed again only when a
  // rendition changes them: a picture changes them far less often than it
  // puts cells.
  uint8_t attribute_ = 0;
  // The source window's memory.
  uint8_t* readBuffer_ = nullptr;
  uint16_t readBufferSize_ = 0;
  int32_t readBufferBase_ = 0;
};
