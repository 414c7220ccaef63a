#pragma once
#include <cstdint>
#include <span>

#include "ansi/BbsCode.h"

// The PCBoard code that `bytes` start with, if any: "@X" with a background
// and a foreground hex digit (00 keeps the colours, FF brings them back),
// "@CLS@", "@CLREOL@" and "@POS:n@", the column counted from 1.
BbsCode ReadPcBoardCode(std::span<const uint8_t> bytes);
