// Arbitrary bytes after an XBin signature: headers that lie about the
// picture's size, its palette and its font, and packed runs cut anywhere.
#include "BinaryArtRun.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  binary_art_fuzz::EnterScratchFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  binary_art_fuzz::Run("FUZZ.XB",
                       "XBIN\x1A" + std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
