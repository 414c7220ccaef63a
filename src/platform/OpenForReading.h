/*
 * Forwards to the current runtime, so callers need not pass one.
 */
#pragma once
#include <cstdint>

#include "platform/Transitional.h"

// TRANSITIONAL: see dos::Runtime::ResetForReading.
inline void ResetForReading(dos::File& file, uint16_t recordSize) {
  dos::CurrentRuntime().ResetForReading(file, recordSize);
}
