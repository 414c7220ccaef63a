#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "ansi/AnsiState.h"
#include "ansi/AttributeComposition.h"
#include "ansi/CellWriter.h"
#include "ansi/ClassicInterpreter.h"
#include "platform/ViewerSettings.h"

class RenditionFold;
class SourceWindow;

// One conversion of the classic interpreter: its state, the cell file it
// writes and the colours it writes them in. The cell file goes with it, so
// that a conversion cut short by a run-time error or a signal leaves nothing
// open.
class ClassicConversion {
 public:
  static constexpr int16_t LineWidth = ClassicInterpreter::LineWidth;

  // `record` is given the state the conversion leaves behind, however it
  // ends.
  ClassicConversion(dos::Runtime& dos, const ViewerSettings& settings, AnsiState& record)
      : record_(record),
        cells_(dos),
        viewMode_(settings.ViewMode),
        extendedColors_(settings.ExtendedColors),
        attribute_(ComposeAttribute()) {}
  ~ClassicConversion() { record_ = ansi_; }
  ClassicConversion(const ClassicConversion&) = delete;
  ClassicConversion& operator=(const ClassicConversion&) = delete;

  // False when the cell file cannot be made.
  bool CreateCellFile(std::string_view name) { return cells_.Create(name, LineWidth); }
  CellWriter& Cells() { return cells_; }

  // Interprets the picture into the cell file, 2-byte (character, attribute)
  // records of LineWidth to a line, and closes both files. The first failure
  // of a read or a write stops the program (a pc::RunTimeError is thrown);
  // whatever the source's stop question throws goes through.
  Conversion Run(SourceWindow& source);

 private:
  uint8_t ComposeAttribute() const {
    return ::ComposeAttribute(ansi_.Foreground, ansi_.Background, ansi_.AttrFlags, viewMode_,
                              extendedColors_);
  }
  void PutCells(uint8_t ch, int32_t count);  // count equal cells in the current colours
  // A cell for each character, in the current colours. Most pictures are
  // short runs of text between escape sequences: this is inline.
  void PutCells(std::span<const uint8_t> text) {
    cells_.Put(ansi_.CursorPos, text, attribute_);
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

  AnsiState& record_;
  AnsiState ansi_;
  CellWriter cells_;
  // Copied from the settings: they are read for every cell.
  const int16_t viewMode_;
  const bool extendedColors_;
  // The current colours as an attribute, composed again only when a
  // rendition changes them: a picture changes them far less often than it
  // puts cells.
  uint8_t attribute_;
};
