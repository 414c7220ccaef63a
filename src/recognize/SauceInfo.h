#pragma once
#include "platform/PString.h"

// What an art file's 128-byte metadata record at its end says of it, for
// the list. Bytes are kept as the file has them, padding spaces and NULs
// included.
struct SauceInfo {
  PString<20> Author;  // always the field's 20 bytes
  PString<35> Title;   // all 35 bytes of the field are stored; only the first 29 count
  PString<20> Group;   // always the field's 20 bytes
  PString<8> Date;     // CCYYMMDD, so that it sorts as text
};
