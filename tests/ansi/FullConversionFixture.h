#pragma once
#include <string>
#include <vector>

#include "ansi/ConversionFixture.h"
#include "ansi/FullInterpreter.h"
#include "recognize/SauceRecord.h"

// A picture converted by the full interpreter, with the cell file read back.
class FullConversionTest : public ConversionTest {
 protected:
  void ConvertFull(std::string_view bytes) {
    folder.Write("ART.ANS", bytes);
    result = full.ConvertAnsi("ART.ANS", settings, CellFileName);
    ASSERT_TRUE(result.Converted);
    ReadCells();
    ASSERT_EQ(CellCount(), result.CellCount);
  }

  // The characters of each row, trailing blanks left off.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    const std::string text = Text();
    for (std::size_t at = 0; at < text.size(); at += result.LineWidth) {
      std::string row = text.substr(at, result.LineWidth);
      row.erase(row.find_last_not_of(' ') + 1);
      rows.push_back(row);
    }
    return rows;
  }

  FullInterpreter full{pc.Services.Dos()};
  Conversion result;
};

// A metadata record for a character picture of the given type, width, flags
// and number of comment lines.
inline std::string CharacterSauce(uint8_t fileType, uint16_t width, uint8_t flags = 0,
                                  uint8_t comments = 0) {
  std::string record = SauceRecord("Title", "Author");
  record[94] = 1;
  record[95] = static_cast<char>(fileType);
  record[96] = static_cast<char>(width & 0xFF);
  record[97] = static_cast<char>(width >> 8);
  record[104] = static_cast<char>(comments);
  record[105] = static_cast<char>(flags);
  return record;
}
