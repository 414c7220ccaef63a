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
#include "support/ScratchFolder.h"
#include "support/TestPc.h"
#include "viewer/FileView.h"

inline const uint8_t* Screen() { return bios::RealPtr(0xB800, 0); }

// The 80 characters of a 0-based screen row, trailing blanks cut.
inline std::string ScreenRowText(int row) {
  std::string text;
  for (int column = 0; column < 80; ++column)
    text += static_cast<char>(Screen()[(row * 80 + column) * 2]);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

inline std::string TextLines(int first, int last) {  // "L01\r\n" ... for numbered lines
  std::string text;
  for (int n = first; n <= last; ++n)
    text += "L" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "\r\n";
  return text;
}

// The cell file as the conversion leaves it, written through DOS.
inline void WriteCellFile(const std::vector<uint8_t>& cells) {
  dos::File file;
  dos::Assign(file, CellFileName);
  dos::Rewrite(file, 2);
  dos::BlockWrite(file, cells.data(), static_cast<uint16_t>(cells.size() / 2));
  dos::Close(file);
}

inline bool CellFileExists() {
  dos::File file;
  dos::TestedIo tested;
  dos::Assign(file, CellFileName);
  dos::Reset(file, 2);
  if (dos::IOResult() != 0) return false;
  dos::Close(file);
  return true;
}
