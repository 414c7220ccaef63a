/*
 * Passes requests on to the host and records each block's size, so that a release is checked
 * before anything is freed and used_ stays the sum of the blocks held.
 */
#include "pc/Heap.h"

#include <algorithm>
#include <cstdlib>

namespace pc {

Heap::Heap(HostAllocation allocate)
    : allocate_(allocate != nullptr ? allocate : std::malloc), reserve_(allocate_(ReserveSize)) {}

Heap::~Heap() {
  for (const auto& [block, size] : blocks_) std::free(block);
  std::free(reserve_);
}

uint32_t Heap::LargestFree() const {
  // A limit set below used_ gives 0 here rather than wrapping round.
  return static_cast<uint32_t>(std::min<uint64_t>(limit_ > used_ ? limit_ - used_ : 0, UINT32_MAX));
}

void* Heap::Allocate(uint32_t size) {
  if (size == 0 || size > MaxBlock || size > LargestFree()) return nullptr;
  void* block = allocate_(size);
  if (block == nullptr && reserve_ != nullptr) {
    std::free(reserve_);
    reserve_ = nullptr;
    // With 5 MB in use the limit drops to 6 MB, unless it was lower already.
    limit_ = std::min(limit_, used_ + ReserveSize);
    block = allocate_(size);
  }
  if (block == nullptr) return nullptr;
  blocks_.emplace(block, size);
  used_ += size;
  return block;
}

bool Heap::Release(void* block, uint32_t size) {
  if (block == nullptr) return size == 0;
  const auto it = blocks_.find(block);
  if (it == blocks_.end() || it->second != size) return false;
  blocks_.erase(it);
  used_ -= size;
  std::free(block);
  return true;
}

}  // namespace pc
