/*
 * Helpers for both ends of a viewer test: numbered lines as input, and screen memory read back as
 * text to compare.
 */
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

inline const uint8_t* Screen() { return bios::RealPtr(0xB800, 0); }

// The 80 characters of a 0-based screen row, trailing blanks cut.
inline std::string ScreenRowText(int row) {
  std::string text;
  // A cell is two bytes, character first, so row 1 starts at offset 160.
  for (int column = 0; column < 80; ++column)
    text += static_cast<char>(Screen()[(row * 80 + column) * 2]);
  // On a blank row npos + 1 wraps to 0, giving an empty string.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

inline std::string TextLines(int first, int last) {  // "L01\r\n" ... for numbered lines
  std::string text;
  // 9 gives L09 and 100 gives L100; first above last gives no text.
  for (int n = first; n <= last; ++n)
    text += "L" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "\r\n";
  return text;
}
