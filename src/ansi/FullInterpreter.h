#pragma once
#include <string_view>

#include "ansi/Interpreter.h"
#include "platform/Dos.h"

// The interpreter of the whole vocabulary ANSI art is drawn with: a grid
// canvas with cursor positioning, erasing, save and restore, every colour
// form, and the width and colour hints of the picture's metadata record. It
// writes the same cell file as the classic interpreter. The binary formats
// (BIN, XBin, ArtWorx, iCE Draw) it copies into that file as they are, and
// TundraDraw's stream it draws there.
class FullInterpreter : public Interpreter {
 public:
  // Reads and writes its files through `dos`.
  explicit FullInterpreter(dos::Runtime& dos) : dos_(dos) {}
  FullInterpreter(const FullInterpreter&) = delete;
  FullInterpreter& operator=(const FullInterpreter&) = delete;

  bool ReadsBinaryArt() const override { return true; }

  // Interprets the picture at `sourcePath` into `cellFile`. A failed file
  // operation stops the program with a run-time error at the end, as in
  // every conversion: see Interpreter::ConvertAnsi, which says what it may
  // throw.
  Conversion ConvertAnsi(std::string_view sourcePath, const ViewerSettings& settings,
                         std::string_view cellFile) override;
  bool ReadsText() const override { return true; }
  std::unique_ptr<PiecePlayback> OpenPlayback(std::string_view sourcePath,
                                              const ViewerSettings& settings, int16_t columns,
                                              int16_t rows) override;

 private:
  dos::Runtime& dos_;
};
