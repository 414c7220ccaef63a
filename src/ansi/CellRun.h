#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Dos.h"

// Cells on their way to the cell file. Cells written one after the other
// gather into a run that goes to the file with one positioned write; a cell
// written again while still in the run replaces it there. The file ends up
// exactly as if every cell had been written on its own, in order, at a
// fraction of the cost per cell.
class CellRun {
 public:
  // The run goes to `file`, written through `dos`.
  CellRun(dos::Runtime& dos, dos::File& file) : dos_(dos), file_(file) {}
  CellRun(const CellRun&) = delete;
  CellRun& operator=(const CellRun&) = delete;

  // Well below the DOS file's own window (32 KB): a write as large as that
  // window goes past it and drops it, and a picture's next step back would
  // read it from the disk again.
  static constexpr int32_t Capacity = 4096;  // cells

  // `count` equal cells from cell `pos` on.
  void Put(int32_t pos, uint8_t ch, uint8_t attr, int32_t count) {
    const uint16_t cell = Cell(ch, attr);
    // Mostly a tab or the blanks that end a line, at the end of the run:
    // filled Block cells at a time, the last block running on past them
    // into cells the run does not hold yet, which is harmless there.
    const int32_t offset = pos - start_;
    if (offset >= 0 && offset <= length_ && offset + count >= length_ && count > 0 &&
        count <= Capacity - Block - offset) [[likely]] {
      for (int32_t i = 0; i < count; i += Block) {
        for (int32_t k = 0; k < Block; ++k) cells_[offset + i + k] = cell;
      }
      length_ = offset + count;
      return;
    }
    while (count > 0) {
      const std::span<uint16_t> room = MakeRoom(pos, count);
      std::fill(room.begin(), room.end(), cell);
      pos += static_cast<int32_t>(room.size());
      count -= static_cast<int32_t>(room.size());
    }
  }

  // One cell for each character from cell `pos` on, all with one attribute.
  // Mostly a few cells that continue the run or land in it, and fit.
  void Put(int32_t pos, std::span<const uint8_t> text, uint8_t attr) {
    const int32_t offset = pos - start_;
    const auto count = static_cast<int32_t>(text.size());
    if (offset >= 0 && offset <= length_ && count <= Capacity - offset) [[likely]] {
      Fill(cells_ + offset, text, attr);
      length_ = std::max(length_, offset + count);
      return;
    }
    while (!text.empty()) {
      const std::span<uint16_t> room = MakeRoom(pos, static_cast<int32_t>(text.size()));
      Fill(room.data(), text.first(room.size()), attr);
      pos += static_cast<int32_t>(room.size());
      text = text.subspan(room.size());
    }
  }

  // Cells for the bytes from `from` on, up to `to` or the first byte that
  // `ends` the text, as far as they continue the run or land in it and fit:
  // the count of bytes put, 0 when the first does not fit. Finding the end
  // of the text and filling its cells in one loop leaves the processor one
  // exit to foresee where two would take two.
  template <class Ends>
  std::ptrdiff_t PutUntil(int32_t pos, const uint8_t* from, const uint8_t* to, uint8_t attr,
                          Ends ends) {
    const int32_t offset = pos - start_;
    if (offset < 0 || offset > length_) return 0;
    const std::ptrdiff_t room = std::min<std::ptrdiff_t>(to - from, Capacity - offset);
    uint16_t* const cells = cells_ + offset;
    // Most runs of text in art are a few bytes long: they end within the
    // first few, taken one by one. A longer one (plain text) is searched to
    // its end first and then filled, which goes faster over many bytes.
    std::ptrdiff_t n = 0;
    for (const std::ptrdiff_t few = std::min<std::ptrdiff_t>(room, Few); n < few; ++n) {
      if (ends(from[n])) return HoldPut(offset, n);
      cells[n] = Cell(from[n], attr);
    }
    const uint8_t* const end = std::find_if(from + n, from + room, ends);
    Fill(cells + n, std::span<const uint8_t>(from + n, end), attr);
    return HoldPut(offset, end - from);
  }

  // Forgets the cells held, as a run just made: the file is to be emptied,
  // or written anew.
  void Drop() { start_ = length_ = 0; }

  // Writes the run out; a failure stays pending like any other write's.
  void Flush() {
    if (length_ == 0) return;
    dos_.Seek(file_, start_);
    dos_.BlockWrite(file_, cells_, static_cast<uint16_t>(length_));
    length_ = 0;
  }

 private:
  // A cell as it lies in the file: the character's byte, then the
  // attribute's. Held as one 16-bit word, so that filling the run is a store
  // per cell, and one the compiler knows leaves the interpreter's own fields
  // alone.
  static constexpr uint16_t Cell(uint8_t ch, uint8_t attr) {
    if constexpr (std::endian::native == std::endian::little) {
      return static_cast<uint16_t>(ch | attr << 8);
    } else {
      return static_cast<uint16_t>(ch << 8 | attr);
    }
  }

  static constexpr std::ptrdiff_t Few = 8;
  static constexpr int32_t Block = 8;

  // The run holds the `n` cells just put at `offset`; the count goes back.
  std::ptrdiff_t HoldPut(int32_t offset, std::ptrdiff_t n) {
    length_ = std::max(length_, offset + static_cast<int32_t>(n));
    return n;
  }

  static void Fill(uint16_t* cells, std::span<const uint8_t> text, uint8_t attr) {
    for (std::size_t i = 0; i < text.size(); ++i) cells[i] = Cell(text[i], attr);
  }

  // Room in the run for as many as fit of `count` cells from cell `pos` on;
  // a position that neither lies in the run nor continues it starts a new
  // one.
  std::span<uint16_t> MakeRoom(int32_t pos, int32_t count) {
    int32_t offset = pos - start_;
    if (offset < 0 || offset > length_ || offset == Capacity) {
      Flush();
      start_ = pos;
      offset = 0;
    }
    const int32_t n = std::min(count, Capacity - offset);
    length_ = std::max(length_, offset + n);
    return {cells_ + offset, static_cast<std::size_t>(n)};
  }

  dos::Runtime& dos_;
  dos::File& file_;
  int32_t start_ = 0;
  int32_t length_ = 0;
  uint16_t cells_[Capacity];
};
