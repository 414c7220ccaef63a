/*
 * Turns the bytes of an ANSI picture into pairs of character and attribute, all within the
 * constructor. ReadRecord goes first, since it finds the width and where the text ends. Convert
 * then walks the text, writing characters through Put and handing bracket sequences to Sequence,
 * which passes the understood ones to Control. These methods share the cursor, the colours and the
 * flags as members. Rows come into being when a cell is written, so moving alone makes none.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/VgaPalette.h"

// The full interpreter as plainly as it can be written: the canvas as rows
// in memory, every byte read one at a time, every sequence collected as
// text before it is taken apart. The real interpreter reads through a
// window, writes runs into the cell file and takes text in bulk; its cell
// file must come out as here. Only the colour treatments that do not
// depend on the colours' classes are modelled (Normal, Ascii, Negative).
class FullCellModel {
 public:
  FullCellModel(std::string_view source, int16_t viewMode) : source_(source), mode_(viewMode) {
    ReadRecord();
    Convert();
    for (const auto& row : rows_) Cells.insert(Cells.end(), row.begin(), row.end());
  }

  std::vector<uint8_t> Cells;
  int Width = 80;
  bool BrightBackgrounds = false;

 private:
  static constexpr int MaxRows = 1'000'000;
  // Capping after each digit keeps the next multiplication by ten, and a cursor move by the
  // result, far inside 64 bits.
  static constexpr int64_t Largest = 99999999;

  // An empty parameter stays at -1, which tells it from a written 0; joined marks one that follows
  // a colon.
  struct Param {
    int64_t value = -1;
    bool joined = false;
  };

  uint8_t At(std::size_t i) const { return static_cast<uint8_t>(source_[i]); }

  void ReadRecord() {
    end_ = source_.size();
    if (source_.size() < 128 || source_.substr(source_.size() - 128, 5) != "SAUCE") return;
    const std::size_t record = source_.size() - 128;
    end_ = record;
    const std::size_t comments = 5 + 64 * std::size_t{At(record + 104)};
    // The size check comes before the subtraction, which would otherwise wrap around below zero.
    // One comment line takes 5 + 64 = 69 bytes; without COMNT at that place the text ends at the
    // record itself.
    if (At(record + 104) > 0 && comments <= record &&
        source_.substr(record - comments, 5) == "COMNT") {
      end_ = record - comments;
    }
    const int width = At(record + 96) + 256 * At(record + 97);
    // Built from a list of characters, because the leading 0 would end a string literal at once.
    const std::string widthTypes = {0, 1, 2, 4, 5, 8};
    if (At(record + 94) == 1 &&
        widthTypes.find(static_cast<char>(At(record + 95))) != std::string::npos && width >= 1 &&
        width <= 1024) {
      Width = width;
    }
    BrightBackgrounds = (At(record + 105) & 1) != 0;
  }

  uint8_t Compose(int fore, int back, bool blink) const {
    if (mode_ == 2) return 0x0F;
    if (mode_ == 3) return 0xF0;
    // A bright background and blinking share bit 7: foreground 7 on background 9 gives 0x07 + 0x10
    // + 0x80 = 0x97.
    return static_cast<uint8_t>(fore | (back & 7) << 4 | ((back & 8) != 0 || blink ? 0x80 : 0));
  }
  // Bold brightens the foreground before the swap, so under reverse it ends up in the background:
  // 7;1;34 makes 9 on 0, composed as 0 on 9, which is 0x90.
  uint8_t TextAttr() const {
    const int fore = fg_ | (bold_ ? 8 : 0);
    return reverse_ ? Compose(bg_, fore, blink_) : Compose(fore, bg_, blink_);
  }
  uint8_t EraseAttr() const { return Compose(0, bg_, false); }

  void Reach(int row) {
    while (static_cast<int>(rows_.size()) <= row) {
      std::vector<uint8_t> blank;
      for (int i = 0; i < Width; ++i) blank.insert(blank.end(), {' ', Compose(0, 0, false)});
      rows_.push_back(blank);
    }
  }
  void Set(int row, int column, uint8_t c, uint8_t a) {
    Reach(row);
    rows_[row][column * 2] = c;
    rows_[row][column * 2 + 1] = a;
  }
  void Put(uint8_t c, uint8_t a) {
    Set(row_, col_, c, a);
    // Wraps as soon as the last column is filled, so col_ stays below Width and a line break after
    // a full row leaves a blank one. In the last allowed row, writing starts over at its first
    // column.
    if (++col_ == Width) {
      col_ = 0;
      row_ = std::min(row_ + 1, MaxRows - 1);
    }
  }
  void Go(int64_t row, int64_t column) {
    row_ = static_cast<int>(std::clamp<int64_t>(row, 0, MaxRows - 1));
    col_ = static_cast<int>(std::clamp<int64_t>(column, 0, Width - 1));
  }

  static uint8_t Nearest(pc::Rgb c) {
    int best = 0;
    for (int i = 1; i < 16; ++i) {
      if (pc::DistanceSquared(pc::VgaPalette[i], c) < pc::DistanceSquared(pc::VgaPalette[best], c))
        best = i;
    }
    return static_cast<uint8_t>(best);
  }
  static int Pc(int ansi) {
    static constexpr int order[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return order[ansi & 7] | (ansi & 8);
  }
  static uint8_t From256(int64_t n) {
    return n < 16 ? static_cast<uint8_t>(Pc(static_cast<int>(n)))
                  : Nearest(pc::Xterm256Colour(static_cast<int>(std::min<int64_t>(n, 255))));
  }
  // The callers make sure that p reaches to i + 2. Empty parts count as 0 and those above 255 as
  // 255.
  static uint8_t FromRgb(const std::vector<Param>& p, std::size_t i) {
    const auto v = [&](std::size_t k) {
      return static_cast<uint8_t>(std::min<int64_t>(std::max<int64_t>(p[k].value, 0), 255));
    };
    return Nearest({v(i), v(i + 1), v(i + 2)});
  }

  void Rendition(const std::vector<Param>& p) {
    if (p.empty()) Reset();
    for (std::size_t i = 0; i < p.size(); ++i) {
      const int64_t v = std::max<int64_t>(p[i].value, 0);
      if (v == 38 || v == 48) {
        int& target = v == 38 ? fg_ : bg_;
        std::size_t last = i;
        while (last + 1 < p.size() && p[last + 1].joined) ++last;
        const int64_t form = i + 1 < p.size() ? p[i + 1].value : -1;
        if (last > i) {
          // A longer colon group has one more slot before red: in 38:2::250:250:90 last - i is 5,
          // so red is at i + 3, while in 38:2:250:250:90 it is 4 and red is at i + 2.
          const std::size_t first = last - i >= 5 ? i + 3 : i + 2;
          if (form == 5 && last >= i + 2) target = From256(std::max<int64_t>(p[i + 2].value, 0));
          if (form == 2 && first + 2 <= last) target = FromRgb(p, first);
          i = last;
        } else if (form == 5) {
          if (i + 2 < p.size()) target = From256(std::max<int64_t>(p[i + 2].value, 0));
          i += 2;
        } else if (form == 2) {
          if (i + 4 < p.size()) target = FromRgb(p, i + 2);
          // Steps over the colour's parts even when there are too few to use. In 48;2;0;0;170;31
          // this takes i from 0 to 4 and the loop goes on to 5, where 31 is read as a colour of
          // its own.
          i += 4;
        }
        continue;
      }
      if (v == 0) Reset();
      if (v == 1) bold_ = true;
      if (v == 2 || v == 22) bold_ = false;
      if (v == 5 || v == 6) blink_ = true;
      if (v == 25) blink_ = false;
      if (v == 7) reverse_ = true;
      if (v == 27) reverse_ = false;
      if (v >= 30 && v <= 37) fg_ = Pc(static_cast<int>(v - 30));
      if (v == 39) fg_ = 7;
      if (v >= 40 && v <= 47) bg_ = Pc(static_cast<int>(v - 40));
      if (v == 49) bg_ = 0;
      // The bright bit goes into the colour itself, so 22, which clears bold_, does not take it
      // away.
      if (v >= 90 && v <= 97) fg_ = Pc(static_cast<int>(v - 90)) | 8;
      if (v >= 100 && v <= 107) bg_ = Pc(static_cast<int>(v - 100)) | 8;
    }
  }
  void Reset() {
    fg_ = 7;
    bg_ = 0;
    bold_ = blink_ = reverse_ = false;
  }

  // Works on row_, so Control moves row_ along to erase other rows and has to put it back
  // afterwards.
  void Erase(int from, int to, uint8_t a) {  // cells of the row, to included
    for (int c = from; c <= to; ++c) Set(row_, c, ' ', a);
  }

  void Control(char priv, const std::string& text, char final) {
    std::vector<Param> p;
    if (!text.empty()) {
      Param cur;
      for (const char c : text) {
        if (c == ';' || c == ':') {
          p.push_back(cur);
          cur = Param{-1, c == ':'};
        } else {
          cur.value = std::min(Largest, std::max<int64_t>(cur.value, 0) * 10 + (c - '0'));
        }
      }
      p.push_back(cur);
    }
    if (p.size() > 16) p.resize(16);
    const auto arg = [&](std::size_t i, int64_t otherwise) {
      return i < p.size() && p[i].value >= 0 ? p[i].value : otherwise;
    };
    if (priv != 0) {
      if (priv == '?' && p.size() == 1 && p[0].value == 33 && final == 'h')
        BrightBackgrounds = true;
      if (priv == '?' && p.size() == 1 && p[0].value == 33 && final == 'l')
        BrightBackgrounds = false;
      return;
    }
    const int64_t n = std::max<int64_t>(arg(0, 1), 1);
    switch (final) {
      case 'A': Go(row_ - n, col_); break;
      case 'B': Go(row_ + n, col_); break;
      case 'C': Go(row_, col_ + n); break;
      case 'D': Go(row_, col_ - n); break;
      case 'H':
      case 'f': Go(std::max<int64_t>(arg(0, 1), 1) - 1, std::max<int64_t>(arg(1, 1), 1) - 1); break;
      case 's': savedRow_ = row_, savedCol_ = col_; break;
      case 'u': Go(savedRow_, savedCol_); break;
      case 'K': {
        const int64_t which = arg(0, 0);
        if (which == 0) Erase(col_, Width - 1, EraseAttr());
        if (which == 1) Erase(0, col_, EraseAttr());
        if (which == 2) Erase(0, Width - 1, EraseAttr());
        break;
      }
      case 'J': {
        const int64_t which = arg(0, 0);
        if (which == 2) {
          rows_.clear();
          row_ = col_ = 0;
        } else if (which == 0) {
          // Erasing the cursor's row creates it, and those above it, where they do not exist yet.
          // The loop after it stops at the last existing row and does not grow the canvas.
          Erase(col_, Width - 1, EraseAttr());
          const int row = row_;
          for (row_ = row + 1; row_ < static_cast<int>(rows_.size()); ++row_)
            Erase(0, Width - 1, EraseAttr());
          row_ = row;
        } else if (which == 1) {
          Erase(0, col_, EraseAttr());
          const int row = row_;
          for (row_ = 0; row_ < row; ++row_) Erase(0, Width - 1, EraseAttr());
        }
        break;
      }
      case 'm': Rendition(p); break;
      case 't':
        if (p.size() == 4 && arg(0, 0) == 0) bg_ = FromRgb(p, 1);
        if (p.size() == 4 && arg(0, 0) == 1) fg_ = FromRgb(p, 1);
        break;
    }
  }

  // The sequence after ESC [ at `pos`; false when the text ends inside it.
  bool Sequence(std::size_t& pos) {
    char priv = 0;
    if (pos < end_ && At(pos) >= '<' && At(pos) <= '?') priv = static_cast<char>(At(pos++));
    std::string text;
    bool understood = true;
    for (; pos < end_ && At(pos) >= 0x30 && At(pos) <= 0x3F; ++pos) {
      const char c = static_cast<char>(At(pos));
      if ((c >= '0' && c <= '9') || c == ';' || c == ':') text += c;
      else understood = false;
    }
    for (; pos < end_ && At(pos) >= 0x20 && At(pos) <= 0x2F; ++pos) understood = false;
    if (pos >= end_) return false;
    const uint8_t final = At(pos);
    // A byte that cannot end a sequence breaks it off. pos stays on that byte, so Convert takes it
    // as text or as a control of its own.
    if (final < 0x40 || final > 0x7E) return true;  // read on at that byte
    ++pos;
    if (understood) Control(priv, text, static_cast<char>(final));
    return true;
  }

  void Convert() {
    for (std::size_t pos = 0; pos < end_;) {
      const uint8_t b = At(pos);
      if (b == 26) return;
      if (b == 27) {
        if (pos + 1 >= end_) return;
        const uint8_t kind = At(pos + 1);
        pos += 2;
        if (kind == '7') savedRow_ = row_, savedCol_ = col_;
        if (kind == '8') Go(savedRow_, savedCol_);
        if (kind == ']') {
          while (pos < end_ && At(pos) != 7 &&
                 !(At(pos) == 27 && pos + 1 < end_ && At(pos + 1) == '\\'))
            ++pos;
          // The end mark is one byte for BEL and two for ESC \; without a mark the rest of the
          // text is used up.
          pos += pos >= end_ ? 0 : At(pos) == 7 ? 1 : 2;
        }
        if (kind == '[' && !Sequence(pos)) return;
        continue;
      }
      ++pos;
      if (b == 9) {
        // Both counts are taken before Put moves col_. With a Width of 132, a tab at col_ 130 asks
        // for 8 - 2 = 6 blanks but has room for 2, so it ends with the row.
        for (int n = 8 - col_ % 8, room = Width - col_; n > 0 && room > 0; --n, --room)
          Put(' ', TextAttr());
      } else if (b == 10) {
        Go(row_ + 1, 0);
      } else if (b == 13) {
        col_ = 0;
      } else {
        Put(b, TextAttr());
      }
    }
  }

  std::string_view source_;
  int16_t mode_;
  std::size_t end_ = 0;
  std::vector<std::vector<uint8_t>> rows_;
  int row_ = 0, col_ = 0, savedRow_ = 0, savedCol_ = 0;
  int fg_ = 7, bg_ = 0;
  bool bold_ = false, blink_ = false, reverse_ = false;
};
