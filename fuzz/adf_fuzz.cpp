// Arbitrary bytes as an ArtWorx picture: files too short for the palette or
// the font, and records of any kind at their end.
#include "BinaryArtRun.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  binary_art_fuzz::EnterScratchFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  binary_art_fuzz::Run("FUZZ.ADF", std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
