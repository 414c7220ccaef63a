#pragma once
#include <cstdint>
#include <span>

// The colour codes of bulletin boards that a piece may be written in beside
// ANSI sequences, as flags: each is read only where the piece uses it, since
// its bytes are plain characters in any other text.
namespace bbs {

enum CodeSet : uint8_t {
  NoCodes = 0,
  PcBoardCodes = 1,  // "@X1F", "@CLS@", "@POS:40@"
  PipeCodes = 2,     // "|07", "|17"
  AvatarCodes = 4,   // Ctrl-V and a command, Ctrl-Y, Ctrl-L
};

// How much of a piece's start is looked at: as much as the search for
// ANSI sequences can reach.
constexpr int32_t HeadLength = 2000;

// The code sets the start of a piece shows. A piece is taken to use one only
// on evidence that plain text hardly ever holds: an "@X" with two hex
// digits, two pipe codes, a Ctrl-V before one of its commands.
uint8_t CodesFound(std::span<const uint8_t> head);

}  // namespace bbs
