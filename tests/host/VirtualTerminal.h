#pragma once
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// Just enough of a terminal to replay what the renderer writes: cursor
// moves, colours, clearing, UTF-8 glyphs, autowrap off, a scroll region with
// lines inserted and deleted in it (the new lines blank in the current
// background, as terminals that erase with it do). It records anything it
// does not understand, any write outside the screen and any line feed that
// would scroll as a fault.
class VirtualTerminal {
 public:
  struct Cell {
    std::string Glyph = " ";
    std::string Foreground, Background;  // the SGR parameters last set
    bool Blinking = false;               // SGR 5, until 25 or a reset
  };

  VirtualTerminal(int columns, int rows)
      : columns_(columns), rows_(rows), cells_(columns * rows), bottom_(rows - 1) {}

  void Write(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
      const auto c = static_cast<unsigned char>(bytes[i]);
      if (c == 0x1b) {
        i = Escape(bytes, i);
      } else if (c == '\r') {
        column_ = 0, ++i;
      } else if (c == '\n') {
        if (row_ == bottom_ || row_ >= rows_ - 1) Fault("line feed scrolled");
        ++row_, ++i;
      } else if (c == '\b') {
        if (column_ > 0) --column_;
        ++i;
      } else if (c < 0x20) {
        Fault("control byte " + std::to_string(c)), ++i;
      } else {
        const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        Put(std::string(bytes.substr(i, length)));
        i += length;
      }
    }
  }

  const Cell& At(int column, int row) const { return cells_[row * columns_ + column]; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  bool CursorShown() const { return cursorShown_; }
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }
  bool ScrollRegionSet() const { return top_ != 0 || bottom_ != rows_ - 1; }
  const std::vector<std::string>& Faults() const { return faults_; }

 private:
  void Fault(std::string what) { faults_.push_back(std::move(what)); }

  void Put(std::string glyph) {
    if (row_ < 0 || row_ >= rows_ || column_ < 0 || column_ >= columns_) {
      Fault("write outside the screen at " + std::to_string(column_) + "," + std::to_string(row_));
      return;
    }
    cells_[row_ * columns_ + column_] = {std::move(glyph), foreground_, background_, blinking_};
    if (column_ < columns_ - 1) ++column_;  // autowrap off: the last column keeps the cursor
  }

  size_t Escape(std::string_view bytes, size_t i) {
    if (i + 1 >= bytes.size() || bytes[i + 1] != '[') {
      Fault("escape without CSI");
      return i + 1;
    }
    size_t end = i + 2;
    while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7E)) ++end;
    if (end >= bytes.size()) {
      Fault("cut CSI");
      return end;
    }
    const std::string parameters(bytes.substr(i + 2, end - i - 2));
    Control(parameters, bytes[end]);
    return end + 1;
  }

  static int Number(const std::string& text, int fallback) {
    return text.empty() ? fallback : std::stoi(text);
  }

  void Control(const std::string& p, char final) {
    if (!p.empty() && p[0] == '?') {
      if (p == "?25" && (final == 'h' || final == 'l')) cursorShown_ = final == 'h';
      if (p != "?25" && p != "?2026") Fault("unknown mode " + p);
      return;
    }
    const size_t semicolon = p.find(';');
    const int first = Number(p.substr(0, semicolon), 1);
    switch (final) {
      case 'H':
        row_ = first - 1;
        column_ = semicolon == std::string::npos ? 0 : Number(p.substr(semicolon + 1), 1) - 1;
        return;
      case 'A': row_ -= first; return;
      case 'B': row_ += first; return;
      case 'C': column_ += first; return;
      case 'D': column_ -= first; return;
      case 'G': column_ = first - 1; return;
      case 'd': row_ = first - 1; return;
      case 'J':
        if (p == "2") cells_.assign(cells_.size(), Cell{" ", "", background_});
        return;
      case 'm': Colours(p); return;
      case 'r':
        Region(first,
               semicolon == std::string::npos ? rows_ : Number(p.substr(semicolon + 1), rows_));
        return;
      case 'L': MoveLines(-first); return;
      case 'M': MoveLines(first); return;
      default: break;
    }
    Fault("unknown CSI " + p + final);
  }

  // Like DECSTBM: a region of fewer than two rows is refused, and the
  // cursor goes home.
  void Region(int top, int bottom) {
    if (top < 1 || bottom > rows_ || top >= bottom) {
      Fault("bad scroll region " + std::to_string(top) + ";" + std::to_string(bottom));
      return;
    }
    top_ = top - 1, bottom_ = bottom - 1;
    row_ = column_ = 0;
  }

  // Deletes (lines > 0) or inserts (lines < 0) lines at the cursor's row,
  // inside the scroll region; the cursor goes to the left edge.
  void MoveLines(int lines) {
    if (row_ < top_ || row_ > bottom_) {
      Fault("lines inserted or deleted outside the scroll region");
      return;
    }
    const int count = std::min(std::abs(lines), bottom_ - row_ + 1);
    const auto begin = cells_.begin() + row_ * columns_,
               end = cells_.begin() + (bottom_ + 1) * columns_;
    const Cell blank{" ", "", background_};
    if (lines > 0) {
      std::move(begin + count * columns_, end, begin);
      std::fill(end - count * columns_, end, blank);
    } else {
      std::move_backward(begin, end - count * columns_, end);
      std::fill(begin, begin + count * columns_, blank);
    }
    column_ = 0;
  }

  void Colours(const std::string& p) {
    if (p == "0") {
      foreground_ = background_ = "";
      blinking_ = false;
      return;
    }
    // "5;38;2;r;g;b;48;5;n": blinking first, then split at each 38/48
    // introducer.
    size_t at = 0;
    for (const auto& [blink, on] : {std::pair{"5", true}, std::pair{"25", false}}) {
      const std::string_view flag = blink;
      if (p.compare(0, flag.size(), flag) == 0 &&
          (p.size() == flag.size() || p[flag.size()] == ';')) {
        blinking_ = on;
        at = std::min(p.size(), flag.size() + 1);
      }
    }
    while (at < p.size()) {
      const bool background = p.compare(at, 3, "48;") == 0;
      size_t next = at + 3;
      const int fields = p.compare(next, 2, "2;") == 0 ? 4 : 2;
      for (int f = 0; f < fields && next != std::string::npos; ++f) {
        next = p.find(';', next);
        if (next != std::string::npos) ++next;
      }
      const std::string colour =
          p.substr(at + 3, (next == std::string::npos ? p.size() + 1 : next) - at - 4);
      (background ? background_ : foreground_) = colour;
      at = next == std::string::npos ? p.size() : next;
    }
  }

  int columns_, rows_;
  std::vector<Cell> cells_;
  int row_ = 0, column_ = 0;
  int top_ = 0, bottom_;  // the scroll region, 0-based and inclusive
  std::string foreground_, background_;
  bool blinking_ = false;
  bool cursorShown_ = true;
  std::vector<std::string> faults_;
};
