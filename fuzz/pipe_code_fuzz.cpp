// Arbitrary bytes through the pipe codes decoder, and as a piece in pipe codes
// through the full interpreter: see BbsCodeFuzz.h for what holds.
#include "BbsCodeFuzz.h"
#include "ansi/PipeCode.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bbs_fuzz::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  bbs_fuzz::Fuzz({data, size}, "|07|07", ReadPipeCode);
  return 0;
}
