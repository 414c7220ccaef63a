#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ansi/ClassicInterpreter.h"
#include "recognize/SauceRecord.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

// A picture converted on a virtual PC, with the cell file read back.
class ConversionTest : public ::testing::Test {
 protected:
  // Converts the bytes as ART.ANS and reads back the cell file.
  void Convert(std::string_view bytes) {
    folder.Write("ART.ANS", bytes);
    ASSERT_TRUE(ConvertAnsi("ART.ANS"));
    ReadCells();
  }

  // Converts with the fixture's settings, keeping what the conversion said.
  bool ConvertAnsi(std::string_view path) {
    conversion = interpreter.ConvertAnsi(path, settings, CellFileName);
    return conversion.Converted;
  }

  void ReadCells() {
    dos::Runtime& dos = pc.Services.Dos();
    dos::File file;
    dos.Assign(file, CellFileName);
    dos.Reset(file, 2);
    const int32_t records = dos.FileSize(file);
    cells.assign(static_cast<std::size_t>(records) * 2, 0);
    for (int32_t done = 0; done < records;) {
      const uint16_t chunk = static_cast<uint16_t>(std::min<int32_t>(records - done, 30000));
      dos.BlockRead(file, cells.data() + done * 2, chunk);
      done += chunk;
    }
    dos.Close(file);
  }

  // The characters of the cells as one string.
  std::string Text() const {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); i += 2) text += static_cast<char>(cells[i]);
    return text;
  }
  uint8_t AttrAt(std::size_t cell) const { return cells.at(cell * 2 + 1); }
  int32_t CellCount() const { return static_cast<int32_t>(cells.size() / 2); }

  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  ViewerSettings settings;
  ClassicInterpreter interpreter{pc.Services.Dos()};
  Conversion conversion;
  std::vector<uint8_t> cells;
};

// One line of 80 cells: the text, then blanks.
inline std::string Line(std::string_view text) {
  std::string line(text);
  line.resize(80, ' ');
  return line;
}
