#pragma once
#include "platform/PString.h"

// The title and author an art file carries in the 128-byte metadata record at
// its end. Fields are in the record's own order; bytes are kept as the file
// has them, padding spaces and NULs included.
struct SauceInfo {
  PString<20> Author;  // always the field's 20 bytes
  PString<35> Title;   // all 35 bytes of the field are stored; only the first 29 count
};
