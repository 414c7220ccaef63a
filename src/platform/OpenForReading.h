#pragma once
#include <cstdint>

#include "platform/Dos.h"

// Opens an existing file asking DOS for read access only. The standard open
// mode also asks for write access, which refuses art the user may read but
// not write: read-only files, read-only media, someone else's shared folder.
// The open mode is restored whatever happens.
inline void ResetForReading(dos::File& file, uint16_t recordSize) {
  struct ModeRestorer {
    uint8_t Saved = dos::FileMode;
    ~ModeRestorer() { dos::FileMode = Saved; }
  } restorer;
  dos::FileMode = dos::FileModeRead;
  dos::Reset(file, recordSize);
}
