#pragma once
#include <cstdint>
#include <span>

namespace print {

// A plain text as the text view lays it out, fed in pieces of any size:
// the line ends are CR LF, a lone CR and a lone LF; a tab moves to the next
// multiple of eight columns; every other byte is a character, shown as its
// glyph. A last line without a line end still gets one, and a text that
// ends with a line end has no empty line after it.
class TextLayout {
 public:
  // character(byte) for each character cell (tabs as blanks), lineEnd() at
  // the end of each line.
  template <typename Character, typename LineEnd>
  void Feed(std::span<const uint8_t> bytes, Character&& character, LineEnd&& lineEnd) {
    for (const uint8_t byte : bytes) {
      const bool pairedLineFeed = byte == LineFeed && afterCarriageReturn_;
      afterCarriageReturn_ = byte == CarriageReturn;
      if (byte == CarriageReturn || byte == LineFeed) {
        if (!pairedLineFeed) {
          lineEnd();
          column_ = 0;
          lineOpen_ = false;
        }
        continue;
      }
      lineOpen_ = true;
      if (byte == Tab) {
        for (int blanks = TabWidth - column_ % TabWidth; blanks > 0; --blanks, ++column_)
          character(uint8_t{' '});
      } else {
        character(byte);
        ++column_;
      }
    }
  }

  template <typename LineEnd>
  void Finish(LineEnd&& lineEnd) {
    if (lineOpen_) lineEnd();
    *this = TextLayout{};
  }

  // The most character cells one byte can make.
  static constexpr int MostCellsPerByte = 8;

 private:
  static constexpr uint8_t Tab = 9, LineFeed = 10, CarriageReturn = 13;
  static constexpr int TabWidth = 8;
  static_assert(MostCellsPerByte == TabWidth);

  int column_ = 0;
  bool afterCarriageReturn_ = false;
  bool lineOpen_ = false;  // the line has a character since its start
};

}  // namespace print
