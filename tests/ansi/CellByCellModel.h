/*
 * Turns ANSI art bytes into 80-column character and attribute pairs, all within the constructor,
 * after which the public fields hold the result. Convert walks the source with pos_: ordinary
 * bytes go to PutCell, and Escape hands cursor moves to MoveCursor and colours to Rendition, whose
 * state Attribute folds into each cell as it is written. Between steps CursorPos never exceeds
 * EndPos, and Cells holds two bytes for each of the EndPos cells.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The conversion as plainly as it can be written: one cell at a time into a
// canvas in memory, every byte read through one accessor, no shortcuts. The
// real converter writes runs of cells and takes plain text in bulk; whatever
// it does, its cell file and cursor must come out the same as here.
class CellByCellModel {
 public:
  CellByCellModel(std::string_view source, int16_t viewMode, bool extendedColors)
      : source_(source), viewMode_(viewMode), extended_(extendedColors) {
    Convert();
  }

  std::vector<uint8_t> Cells;  // character, attribute, character, attribute, ...
  int32_t CursorPos = 0;
  int32_t EndPos = 0;
  uint8_t AttrFlags = 0;

 private:
  static constexpr int32_t Width = 80;
  static constexpr uint8_t Bright = 1, Blink = 4;

  // Zero past the end is neither a digit nor a semicolon, so the parameter loops of an unfinished
  // sequence stop there.
  uint8_t ByteAt(int32_t pos) const {
    return pos < static_cast<int32_t>(source_.size()) ? static_cast<uint8_t>(source_[pos]) : 0;
  }
  static bool IsDigit(uint8_t b) { return b >= '0' && b <= '9'; }
  int32_t Column() const { return CursorPos % Width + 1; }

  uint8_t Attribute() const {
    const bool bright = (AttrFlags & Bright) != 0, blink = (AttrFlags & Blink) != 0;
    const unsigned f = fore_ + (bright ? 8u : 0u);
    // Or, not add: bright over the starting colour 15 gives 23, whose bit 4 lands in the
    // background, so 0x17 on black.
    uint8_t a = static_cast<uint8_t>((f | back_ * 16u) & 0xFF);
    if (blink) a |= 0x80;
    if (viewMode_ == 2) return 0x0F;
    if (viewMode_ == 3) return 0xF0;
    if (viewMode_ != 4) return a;
    uint8_t g = 0;
    if (back_ == 0) g = blink && extended_ ? 8 : 0;
    else if (back_ == 7) g = blink && extended_ ? 15 : 7;
    else g = blink ? 7 : 8;
    uint8_t h = 0;
    if (bright) h = f == 8 ? 8 : f == 15 ? 15 : 7;
    else h = fore_ == 0 ? 0 : fore_ == 7 ? 7 : 8;
    return static_cast<uint8_t>(g * 16 + h);
  }

  void PutCell(uint8_t c) {
    const uint8_t a = Attribute();
    if (CursorPos == EndPos) {
      Cells.push_back(c);
      Cells.push_back(a);
    } else {
      Cells[CursorPos * 2] = c;
      Cells[CursorPos * 2 + 1] = a;
    }
    ++CursorPos;
    EndPos = std::max(EndPos, CursorPos);
  }

  void Blanks(int64_t count) {
    // Only the colours go to zero; bright and blink still count, so a normal-mode blank after
    // ESC[1m gets 0x08.
    const uint8_t f = fore_, b = back_;
    fore_ = back_ = 0;
    for (int64_t i = 0; i < count; ++i) PutCell(' ');
    fore_ = f;
    back_ = b;
  }

  void MoveCursor(int32_t d) {
    const int64_t target = int64_t{CursorPos} + d;
    // A move above the first cell is dropped whole, not clamped: one row up from cell 70 stays at
    // 70.
    if (target < 0) return;
    if (target <= EndPos) {
      CursorPos = static_cast<int32_t>(target);
      return;
    }
    // Padding starts at the end, not at the cursor, so cells already written between the two keep
    // their contents.
    CursorPos = EndPos;
    Blanks(target - EndPos);
  }

  int16_t Count() const {
    if (params_.empty() || params_.find(';') != std::string::npos) return 1;
    int64_t value = 0;
    for (char c : params_) {
      value = value * 10 + (c - '0');
      if (value > 2147483647) return 1;
    }
    // Keeps the low 16 bits as a signed number: 65535 becomes -1, which turns a move down into one
    // row up.
    return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
  }

  void Rendition(const std::string& text) {
    static constexpr uint8_t colour[10] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 9};
    // Parameters match as exact text, so 01 does nothing, and the empty one of ESC[m resets
    // nothing.
    if (text == "0") {
      AttrFlags = 0;
      fore_ = 7;
      back_ = 0;
    } else if (text == "1") {
      AttrFlags |= Bright;
    } else if (text == "5") {
      AttrFlags |= Blink;
    } else if (text.size() == 2 && text[0] == '3') {
      fore_ = colour[text[1] - '0'];
    } else if (text.size() == 2 && text[0] == '4') {
      back_ = colour[text[1] - '0'];
    }
  }

  void Escape() {
    params_.clear();
    pos_ += 2;
    const int32_t paramStart = pos_;
    while (IsDigit(ByteAt(pos_)) || ByteAt(pos_) == ';') {
      if (params_.size() < 20) params_ += static_cast<char>(ByteAt(pos_));
      ++pos_;
    }
    const uint8_t final = ByteAt(pos_);
    const int16_t n = Count();
    const int16_t minus = static_cast<int16_t>(-n);
    if (final == 'A') MoveCursor(int32_t{minus} * Width);
    if (final == 'B') MoveCursor(int32_t{n} * Width);
    if (final == 'C') MoveCursor(n);
    if (final == 'D') MoveCursor(minus);
    if (final != 'm') return;
    // Colours are read again from the source, since params_ stops at 20 characters. For ESC[1;33m
    // at offset 0, p goes from 2 to 4 to 7, past the final byte at 6, which ends the loop.
    int32_t p = paramStart;
    do {
      std::string text;
      while (IsDigit(ByteAt(p))) {
        if (text.size() < 20) text += static_cast<char>(ByteAt(p));
        ++p;
      }
      Rendition(text);
      ++p;
    } while (p <= pos_);
  }

  void Convert() {
    const int32_t length = static_cast<int32_t>(source_.size());
    for (pos_ = 0; length > 0; ++pos_) {
      const uint8_t b = ByteAt(pos_);
      if (b == 26) break;
      if (b == 9) {
        for (int32_t i = 8 - (Column() - 1) % 8; i > 0; --i) PutCell(' ');
      } else if (b == 13) {
        // The byte after a carriage return is skipped whatever it is. At the end of the cells in
        // column 1, a whole row of 80 blanks follows.
        ++pos_;
        if (CursorPos == EndPos) Blanks(Width - Column() + 1);
        else MoveCursor(Width - Column() + 1);
      } else if (b == 27) {
        Escape();
      } else {
        PutCell(b);
      }
      if (pos_ >= length - 1) break;
    }
    // A cursor left behind the end completes the line from the end, as one
    // standing at the end would.
    if (EndPos % Width != 0) {
      CursorPos = EndPos;
      fore_ = back_ = 0;
      Blanks(Width - Column() + 1);
    }
  }

  std::string_view source_;
  int16_t viewMode_;
  bool extended_;
  int32_t pos_ = 0;
  uint8_t fore_ = 15, back_ = 0;
  std::string params_;
};
