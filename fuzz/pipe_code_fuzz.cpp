// Arbitrary bytes through the pipe codes decoder, and as a piece in pipe codes
// through the full interpreter: see PieceFuzz.h for what holds.
#include "PieceFuzz.h"
#include "ansi/PipeCode.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  piece_fuzz::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  piece_fuzz::Fuzz({data, size}, "|07|07", ReadPipeCode);
  return 0;
}
