/*
 * Both builders append fragments chosen by a fixed-seed Dice until the requested size is reached,
 * so one roll added or removed changes everything after it.
 */
#pragma once
// The synthetic pieces the benchmarks measure: about 10 MB of art (colour
// changes, cursor moves forward and back, tabs, line breaks) and of plain
// text, the same bytes in every run.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Dice.h"

inline constexpr std::size_t PictureSize = 10u << 20;

inline std::string Number(uint32_t n) { return std::to_string(n); }

inline std::string SyntheticArt(std::size_t size) {
  Dice dice(0x1234567);
  std::string art;
  // Size is tested only between steps, so the piece can end a few bytes over; the slack holds
  // that.
  art.reserve(size + 256);
  int column = 0;
  while (art.size() < size) {
    switch (dice.Roll(10)) {
      case 0:
      case 1:
        art += "\x1b[" + std::string(dice.Roll(2) ? "1;" : "0;") + "3" + Number(dice.Roll(8)) +
               ";4" + Number(dice.Roll(8)) + "m";
        break;
      case 2:
        art += "\x1b[" + Number(1 + dice.Roll(6)) + "C";
        // A flat 4 stands for the 1 to 6 columns rolled, so the count is an estimate.
        column += 4;
        break;
      case 3:
        if (column > 6) art += "\x1b[" + Number(1 + dice.Roll(5)) + "D";
        break;
      case 4:
        art += '\t';
        // Moves to the next multiple of 8, even from a stop: 10 becomes 16, 16 becomes 24.
        column = (column / 8 + 1) * 8;
        break;
      case 5: art += "\x1b[" + Number(1 + dice.Roll(2)) + "A" + "\x1b[2B"; break;
      default:
        for (uint32_t n = 1 + dice.Roll(10); n > 0; --n, ++column) {
          art += static_cast<char>(dice.Roll(3) ? 0xB0 + dice.Roll(48) : 'A' + dice.Roll(26));
        }
        break;
    }
    if (column >= 70) {
      art += "\r\n";
      column = 0;
    }
  }
  return art;
}

inline std::string PlainText(std::size_t size) {
  Dice dice(0x1234567);
  std::string text;
  text.reserve(size + 128);
  while (text.size() < size) {
    std::string line;
    // The length is tested before each word, so a line holds at most 69 + 8 + 1 = 78 characters.
    for (uint32_t words = 3 + dice.Roll(10); words > 0 && line.size() < 70; --words) {
      for (uint32_t n = 1 + dice.Roll(8); n > 0; --n)
        line += static_cast<char>('a' + dice.Roll(26));
      line += ' ';
    }
    text += line + "\r\n";
  }
  return text;
}
