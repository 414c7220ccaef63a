#pragma once
#include <cstdint>
#include <span>

#include "ansi/BbsCode.h"

// The pipe code that `bytes` start with, if any: "|00" to "|15" set the
// foreground in the PC's order, "|16" to "|23" the background.
BbsCode ReadPipeCode(std::span<const uint8_t> bytes);
