#pragma once
#include <cstdint>
#include <span>

#include "ansi/BbsCode.h"

// The Avatar code of the first level that `bytes` start with, if any:
// Ctrl-L clears the screen to cyan on black, Ctrl-Y repeats a character,
// and Ctrl-V with a command sets the colours, turns blinking on, moves the
// cursor a step, erases to the end of the row or goes to a row and column
// counted from 1.
BbsCode ReadAvatarCode(std::span<const uint8_t> bytes);
