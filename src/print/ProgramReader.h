#pragma once
#include <string>

#include "ansi/Interpreter.h"
#include "platform/Platform.h"
#include "platform/ViewerSettings.h"
#include "print/PrintFiles.h"
#include "recognize/Recognizer.h"

namespace print {

// Pieces for printing, recognised and interpreted by the program exactly as
// the view has them, on the virtual PC of `platform`, which needs no screen
// for that. The interpreter works on the same PC.
class ProgramReader : public PieceReader {
 public:
  ProgramReader(Platform& platform, const ViewerSettings& settings, Interpreter& interpreter)
      : machine_(platform.Machine()),
        settings_(settings),
        recognition_(platform.Dos()),
        interpreter_(interpreter) {
    recognition_.RecognizeBinaryArt(interpreter.ReadsBinaryArt());
  }

  std::string Recognize(const std::string& path, bool& isAnsi) override;
  std::string Interpret(const std::string& path, Shape& shape, const RowSink& rows) override;

 private:
  // The file's DOS name on a drive that shows it alone, its folder's links
  // and dots resolved: printing a file reads none of the folders on its way.
  std::string DosPathOf(const std::string& hostPath);
  std::string SendCells(int32_t cellCount, int16_t lineWidth, const RowSink& rows);

  pc::Machine& machine_;
  ViewerSettings settings_;
  Recognizer recognition_;
  Interpreter& interpreter_;
};

}  // namespace print
