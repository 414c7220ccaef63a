// Arbitrary bytes after a TundraDraw header: moves anywhere, colours beyond
// the sixteen the cells can hold, commands cut off at the end.
#include "BinaryArtRun.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  binary_art_fuzz::EnterScratchFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  binary_art_fuzz::Run("FUZZ.TND",
                       "\x18TUNDRA24" + std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
