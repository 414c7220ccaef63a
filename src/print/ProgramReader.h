#pragma once
#include <string>

#include "ansi/Interpreter.h"
#include "platform/ViewerSettings.h"
#include "print/PrintFiles.h"
#include "recognize/Recognizer.h"

namespace print {

// Pieces for printing, recognised and interpreted by the program exactly as
// the view has them, on the current virtual PC, which needs no screen for
// that.
class ProgramReader : public PieceReader {
 public:
  ProgramReader(const ViewerSettings& settings, Interpreter& interpreter)
      : settings_(settings), interpreter_(interpreter) {}

  std::string Recognize(const std::string& path, bool& isAnsi) override;
  std::string Interpret(const std::string& path, bool& brightBackgrounds,
                        const RowSink& rows) override;

 private:
  // The file's DOS name, its folder's links and dots resolved as DOS sees
  // folders; a folder too deep for a DOS path is reached as a drive.
  std::string DosPathOf(const std::string& hostPath);
  std::string SendCells(int32_t cellCount, int16_t lineWidth, const RowSink& rows);

  ViewerSettings settings_;
  Recognizer recognition_{dos::CurrentRuntime()};
  Interpreter& interpreter_;
};

}  // namespace print
