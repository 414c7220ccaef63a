#pragma once
#include <cstdint>

namespace pc {

// The PC's 16-bit arithmetic: an offset within a segment, or a count kept in
// a register, wraps at 64 KiB as the processor's does. Every wrap meant so
// goes through here, so that a cast that cuts a number by accident stands out.
constexpr uint16_t WrapToWord(int64_t value) { return static_cast<uint16_t>(value & 0xFFFF); }

}  // namespace pc
