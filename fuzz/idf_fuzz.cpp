// Arbitrary bytes after an iCE Draw signature: corners that say any size,
// runs of any length cut anywhere, files too short for the font at the end.
#include "BinaryArtRun.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  binary_art_fuzz::EnterScratchFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  binary_art_fuzz::Run("FUZZ.IDF",
                       "\x04"
                       "1.4" +
                           std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
