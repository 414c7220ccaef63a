// Arbitrary bytes through the Avatar codes decoder, and as a piece in Avatar codes
// through the full interpreter: see PieceFuzz.h for what holds.
#include "PieceFuzz.h"
#include "ansi/AvatarCode.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  piece_fuzz::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  piece_fuzz::Fuzz({data, size}, "\x16\x01\x07", ReadAvatarCode);
  return 0;
}
