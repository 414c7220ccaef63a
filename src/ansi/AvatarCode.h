#pragma once
#include <cstdint>
#include <span>

#include "ansi/BbsCode.h"

// The Avatar code that `bytes` start with, if any. The first level: Ctrl-L
// clears the screen to cyan on black, Ctrl-Y repeats a character, and
// Ctrl-V with a command sets the colours, turns blinking on, moves the
// cursor a step, erases to the end of the row or goes to a row and column
// counted from 1. The commands ANSI-BBS terminals knew beside them: insert
// mode, scrolling an area up or down, clearing or filling an area from the
// cursor, deleting a character and repeating a pattern.
BbsCode ReadAvatarCode(std::span<const uint8_t> bytes);
