// Arbitrary bytes through the PCBoard codes decoder, and as a piece in PCBoard codes
// through the full interpreter: see PieceFuzz.h for what holds.
#include "PieceFuzz.h"
#include "ansi/PcBoardCode.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  piece_fuzz::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  piece_fuzz::Fuzz({data, size}, "@X07", ReadPcBoardCode);
  return 0;
}
