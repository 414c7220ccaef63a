#pragma once
#include <cstdint>
#include <span>

#include "platform/Dos.h"
#include "viewer/CellSource.h"
#include "viewer/FileCloser.h"

// The cell file a conversion left, open for the view. An image that fits
// one heap block is read into it and paged from memory; a larger one is
// read from the file at every paint.
class CellImage final : public CellSource {
 public:
  // Opens the cell file of `cellCount` cells. May let pc::RunTimeError
  // through: a cell file that cannot be opened or read, a heap block that
  // cannot be had.
  CellImage(dos::Runtime& dos, int32_t cellCount);
  CellImage(const CellImage&) = delete;
  CellImage& operator=(const CellImage&) = delete;

  int32_t CellCount() const { return cellCount_; }
  void Copy(int32_t first, std::span<uint8_t> dest) override;
  // The picture is done with: the cell file is closed and erased. May let
  // pc::RunTimeError through.
  void CloseAndErase();

 private:
  dos::Runtime& dos_;
  dos::File file_;
  FileCloser closer_{dos_, file_};
  int32_t cellCount_;
  bool inMemory_;
  dos::HeapBlock cells_;
};
