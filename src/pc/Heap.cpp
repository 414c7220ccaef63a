#include "pc/Heap.h"

#include <cstdlib>

namespace pc {

Heap::Heap() = default;

Heap::~Heap() {
  for (const auto& [block, size] : blocks_) std::free(block);
}

void* Heap::Allocate(uint32_t size) {
  if (size == 0 || size > MaxBlock || size > LargestFree()) return nullptr;
  void* block = std::malloc(size);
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
