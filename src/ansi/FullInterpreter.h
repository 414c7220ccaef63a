#pragma once
#include <cstdint>
#include <string_view>

#include "ansi/Interpreter.h"

// The interpreter of the whole vocabulary ANSI art is drawn with: a grid
// canvas with cursor positioning, erasing, save and restore, every colour
// form, and the width and colour hints of the picture's metadata record. It
// writes the same cell file as the classic interpreter.
class FullInterpreter : public Interpreter {
 public:
  FullInterpreter() = default;
  FullInterpreter(const FullInterpreter&) = delete;
  FullInterpreter& operator=(const FullInterpreter&) = delete;

  // Interprets the picture at `sourcePath` into `cellFile`. A failed file
  // operation stops the program with a run-time error at the end, as in
  // every conversion.
  Conversion ConvertAnsi(std::string_view sourcePath, const ViewerSettings& settings,
                         std::string_view cellFile) override;

 private:
  // The source window's buffer fields.
  uint8_t* readBuffer_ = nullptr;
  uint16_t readBufferSize_ = 0;
  int32_t readBufferBase_ = 0;
};
