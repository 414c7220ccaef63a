// Arbitrary bytes as binary text: odd lengths, and metadata records whose
// width and flags say anything.
#include "BinaryArtRun.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  binary_art_fuzz::EnterScratchFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  binary_art_fuzz::Run("FUZZ.BIN", std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
