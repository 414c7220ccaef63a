#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Everything the 128-byte metadata record at the end of an art file says,
// and the comment lines before it. Text fields are the record's bytes with
// the padding (spaces and NULs) at their end taken off.
struct SauceDetails {
  std::string Title;
  std::string Author;
  std::string Group;
  std::string Date;       // CCYYMMDD as stored
  uint32_t FileSize = 0;  // of the file without its record and comments
  uint8_t DataType = 0;
  uint8_t FileType = 0;
  std::array<uint16_t, 4> TInfo{};
  uint8_t Flags = 0;
  std::string FontName;  // TInfoS
  // The comment block's 64-byte lines, each without its padding; empty when
  // the record announces none or the block is not where it says.
  std::vector<std::string> Comments;
};
