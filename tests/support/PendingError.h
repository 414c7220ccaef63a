#pragma once
#include <cstdint>

#include "platform/Dos.h"

// The error the file operations left pending, taken: 0 when none failed.
inline uint16_t PendingError() {
  dos::TestedIo tested;
  return dos::IOResult();
}
