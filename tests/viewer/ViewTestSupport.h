#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "ansi/ClassicInterpreter.h"
#include "platform/Bios.h"
#include "platform/Dos.h"
#include "platform/ScreenServices.h"
#include "platform/ViewerSettings.h"
#include "support/CellFile.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"
#include "viewer/FileView.h"
#include "viewer/Pager.h"

inline const uint8_t* Screen(TestPc& pc) { return pc.Services.Bios().RealPtr(0xB800, 0); }

// The 80 characters of a 0-based screen row, trailing blanks cut.
inline std::string ScreenRowText(TestPc& pc, int row) {
  std::string text;
  for (int column = 0; column < 80; ++column)
    text += static_cast<char>(Screen(pc)[(row * 80 + column) * 2]);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

inline std::string NumberedText(int first, int last) {  // "L01\r\n" ... for numbered lines
  std::string text;
  for (int n = first; n <= last; ++n)
    text += "L" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "\r\n";
  return text;
}

// One move of a pager, named by a letter: D down, U up, N PgDn, P PgUp,
// H Home, E End, L left, R right.
inline void Move(Pager& pager, char key) {
  switch (key) {
    case 'D': pager.LineDown(); break;
    case 'U': pager.LineUp(); break;
    case 'N': pager.PageDown(); break;
    case 'P': pager.PageUp(); break;
    case 'H': pager.GoHome(); break;
    case 'E': pager.GoEnd(); break;
    case 'L': pager.PanLeft(); break;
    case 'R': pager.PanRight(); break;
  }
}

inline std::string Trimmed(std::string row) { return row.erase(row.find_last_not_of(' ') + 1); }

// The last frame the terminal got before a moment: what the view showed
// just before the key that ends it.
inline const host::Frame& FrameBefore(TestPc& pc, uint64_t atMicros) {
  const host::Frame* last = &pc.Host.Frames().front();
  for (const host::Frame& frame : pc.Host.Frames())
    if (frame.AtMicros < atMicros) last = &frame;
  return *last;
}

// Converts as the interpreter it is given and keeps the last conversion's
// result, for a look at how far a conversion went.
class RecordingInterpreter : public Interpreter {
 public:
  explicit RecordingInterpreter(Interpreter& reading) : reading_(reading) {}
  Conversion ConvertAnsi(std::string_view sourcePath, const ViewerSettings& settings,
                         std::string_view cellFile) override {
    reading_.SetStopAsked(StopAsked());
    reading_.SetCellsWritten(CellsWritten());
    Last = reading_.ConvertAnsi(sourcePath, settings, cellFile);
    reading_.SetStopAsked(nullptr);
    reading_.SetCellsWritten(nullptr);
    return Last;
  }
  Conversion Last;

 private:
  Interpreter& reading_;
};
