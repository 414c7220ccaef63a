#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A metadata record with every field set, and the comment block before it
// when there are comment lines.
struct FullSauceRecord {
  std::string Title = "Harbour at dusk", Author = "Ann Artist", Group = "Tiles";
  std::string Date = "19960731";
  uint32_t FileSize = 0x00012345;
  uint8_t DataType = 1, FileType = 1;
  std::array<uint16_t, 4> TInfo{80, 25, 0, 0};
  uint8_t Flags = 0;
  std::string FontName = "IBM VGA";
  std::vector<std::string> Comments;
  // What the record says of the comment lines; the lines themselves unless set.
  int CommentCount = -1;

  std::string Bytes() const {
    std::string block;
    if (!Comments.empty()) {
      block = "COMNT";
      for (const std::string& line : Comments) block += Padded(line, 64, ' ');
    }
    std::string record = "SAUCE00" + Padded(Title, 35, ' ') + Padded(Author, 20, ' ') +
                         Padded(Group, 20, ' ') + Padded(Date, 8, ' ');
    for (int shift = 0; shift < 32; shift += 8) record += static_cast<char>(FileSize >> shift);
    record += static_cast<char>(DataType);
    record += static_cast<char>(FileType);
    for (const uint16_t info : TInfo) {
      record += static_cast<char>(info & 0xFF);
      record += static_cast<char>(info >> 8);
    }
    record +=
        static_cast<char>(CommentCount >= 0 ? CommentCount : static_cast<int>(Comments.size()));
    record += static_cast<char>(Flags);
    record += Padded(FontName, 22, '\0');
    return block + record;
  }

 private:
  static std::string Padded(std::string_view text, std::size_t size, char pad) {
    return std::string(text).append(size, pad).substr(0, size);
  }
};
