// Arbitrary bytes (shorter than the part of a piece the UTF-8 reader checks)
// as a source file for it, through windows of every size the last byte
// picks, so that sequences cut by the window's end are explored: the reader
// finds a text UTF-8 exactly when decoding it from end to end in memory
// does, with a character of more than a byte. Every
// character decoded has a cell in the code page or none at all. Then the
// text through the full interpreter: the cell file holds exactly the cells
// it counts, in whole lines.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "PieceFuzz.h"
#include "ansi/Cp437Cell.h"
#include "ansi/SourceWindow.h"
#include "ansi/Utf8Text.h"
#include "pc/Heap.h"
#include "pc/Utf8.h"

namespace {

bool DecodesWhole(std::string_view text, bool& multiByte) {
  multiByte = false;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t from = at;
    const int32_t character = pc::DecodeUtf8(text, at);
    if (character < 0) return false;
    const int32_t cell = Cp437CellFor(static_cast<char32_t>(character));
    piece_fuzz::Require(cell >= -1 && cell <= 255);
    multiByte = multiByte || at - from > 1;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  piece_fuzz::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  bool multiByte = false;
  const bool whole = DecodesWhole(text, multiByte);
  std::ofstream("TEXT.TXT", std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(size));
  TestPc& pc = piece_fuzz::RunningPc(piece_fuzz::PcOfTheRun());
  pc::Heap& heap = pc.Machine.heap();
  // A small window, though never so small that a conversion finds no heap.
  heap.SetLimit(heap.Used() + 1 + (size > 0 ? data[size - 1] : 0) * 16u);
  {
    const dos::TestedIo tested(pc.Dos);
    SourceWindow source(pc.Dos);
    piece_fuzz::Require(source.Open("TEXT.TXT"));
    const auto end = static_cast<int32_t>(size);
    piece_fuzz::Require(utf8_text::IsUtf8Text(source, end) == (whole && multiByte));
    source.Close();
  }
  piece_fuzz::ConvertAsPiece("", {data, size});
  return 0;
}
