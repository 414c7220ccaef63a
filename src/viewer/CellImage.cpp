/*
 * The constructor settles once whether cells come from the heap or the file, and Copy follows that
 * choice until CloseAndErase.
 */
#include "viewer/CellImage.h"

#include <algorithm>

#include "ansi/Interpreter.h"

namespace {
constexpr int64_t CellBytes = 2;
}  // namespace

CellImage::CellImage(dos::Runtime& dos, int32_t cellCount)
    : dos_(dos), cellCount_(cellCount), inMemory_(CellBytes * cellCount <= dos::MaxBlock) {
  dos_.Assign(file_, CellFileName);
  // Records of 2 bytes make later seeks and block reads count in cells: cell 80 is record 80, byte
  // 160.
  dos_.Reset(file_, 2);
  if (inMemory_) {
    cells_ = dos::HeapBlock(dos_, static_cast<uint16_t>(CellBytes * cellCount));
    dos_.BlockRead(file_, cells_.Data(), static_cast<uint16_t>(cellCount));
  }
}

void CellImage::Copy(int32_t first, std::span<uint8_t> dest) {
  if (inMemory_) {
    const std::span<const uint8_t> from =
        cells_.Bytes().subspan(static_cast<std::size_t>(first * CellBytes), dest.size());
    std::ranges::copy(from, dest.begin());
  } else {
    dos_.Seek(file_, first);
    dos_.BlockRead(file_, dest.data(), static_cast<uint16_t>(dest.size() / CellBytes));
  }
}

void CellImage::CloseAndErase() {
  // Still open even when the cells were read into memory, so both cases close it before erasing.
  dos_.Close(file_);
  dos_.Erase(file_);
}
