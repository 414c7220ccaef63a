#pragma once
#include <cstdint>

#include "platform/Dos.h"

// The error the file operations left pending, taken: 0 when none failed.
inline uint16_t PendingError(dos::Runtime& dos) {
  dos::TestedIo tested(dos);
  return dos.IOResult();
}
