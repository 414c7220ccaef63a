#pragma once
#include <cstdint>

namespace pc {

// A typed view of the BIOS data area at 0040:0000. The words and bytes live
// in the machine's memory, where the program may read and write them too, so
// nothing here keeps a copy.
class BiosDataArea {
 public:
  static constexpr uint32_t Base = 0x400;

  // Offsets within segment 0040h.
  static constexpr uint16_t KeyboardFlags = 0x17;  // word: flag bytes 1 and 2
  static constexpr uint16_t BufferHead = 0x1A;
  static constexpr uint16_t BufferTail = 0x1C;
  static constexpr uint16_t BufferFirst = 0x1E;  // the standard 16-word ring
  static constexpr uint16_t BufferLimit = 0x3E;
  static constexpr uint16_t VideoMode = 0x49;
  static constexpr uint16_t Columns = 0x4A;          // word
  static constexpr uint16_t PageSize = 0x4C;         // word, bytes of one page
  static constexpr uint16_t PageStart = 0x4E;        // word, offset of the active page
  static constexpr uint16_t CursorPositions = 0x50;  // 8 words: column low, row high
  static constexpr uint16_t CursorShape = 0x60;      // word: start line high, end line low
  static constexpr uint16_t ActivePage = 0x62;
  static constexpr uint16_t CrtcPort = 0x63;     // word: 3D4h colour, 3B4h mono
  static constexpr uint16_t ModeControl = 0x65;  // bit 5: attribute bit 7 blinks
  static constexpr uint16_t BufferStart = 0x80;  // word: where the ring begins
  static constexpr uint16_t BufferEnd = 0x82;    // word: just past its end
  static constexpr uint16_t RowsMinusOne = 0x84;
  static constexpr uint16_t CharacterHeight = 0x85;  // word: scan lines per character

  static constexpr uint8_t BlinkBit = 0x20;

  explicit BiosDataArea(uint8_t* memory) : area_(memory + Base) {}

  uint8_t Byte(uint16_t offset) const { return area_[offset]; }
  uint16_t Word(uint16_t offset) const {
    return static_cast<uint16_t>(area_[offset] | (area_[offset + 1] << 8));
  }
  void SetByte(uint16_t offset, uint8_t value) { area_[offset] = value; }
  void SetWord(uint16_t offset, uint16_t value) {
    area_[offset] = static_cast<uint8_t>(value & 0xFF);
    area_[offset + 1] = static_cast<uint8_t>(value >> 8);
  }

  uint8_t Mode() const { return Byte(VideoMode); }
  bool Monochrome() const { return Mode() == 7; }
  uint8_t Page() const { return Byte(ActivePage) & 7; }
  // The screen is always 80 columns; rows come from the font in use.
  int Rows() const {
    const int rows = Byte(RowsMinusOne) + 1;
    return rows > MaxRows ? MaxRows : rows;
  }
  uint8_t CursorColumn(uint8_t page) const { return Byte(CursorPositions + (page & 7) * 2); }
  uint8_t CursorRow(uint8_t page) const { return Byte(CursorPositions + (page & 7) * 2 + 1); }
  void SetCursor(uint8_t page, uint8_t row, uint8_t column) {
    SetWord(CursorPositions + (page & 7) * 2, static_cast<uint16_t>((row << 8) | column));
  }
  bool BlinkEnabled() const { return (Byte(ModeControl) & BlinkBit) != 0; }

  static constexpr int MaxRows = 50;

 private:
  uint8_t* area_;
};

}  // namespace pc
