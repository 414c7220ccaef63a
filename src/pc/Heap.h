#pragma once
#include <cstdint>
#include <unordered_map>

namespace pc {

// The DOS heap: blocks of at most 65528 bytes within a limit, each released
// with the size it was allocated with. The limit stands for the free memory
// of the PC; tests set it small.
class Heap {
 public:
  static constexpr uint32_t MaxBlock = 65528;
  static constexpr uint32_t DefaultLimit = 600 * 1024;  // what a DOS PC had free

  Heap();
  ~Heap();  // blocks still held go back to the host
  Heap(const Heap&) = delete;
  Heap& operator=(const Heap&) = delete;

  void SetLimit(uint32_t bytes) { limit_ = bytes; }
  uint32_t Limit() const { return limit_; }
  uint32_t Used() const { return used_; }

  // nullptr when the block cannot be had (over MaxBlock, or more than is
  // free); a size of 0 gives nullptr and takes nothing.
  void* Allocate(uint32_t size);
  // False when `block` is not a block of this heap of that size; nullptr
  // with size 0 is a release of nothing.
  bool Release(void* block, uint32_t size);
  // The largest block Allocate can give now, which may exceed MaxBlock.
  uint32_t LargestFree() const { return limit_ > used_ ? limit_ - used_ : 0; }

 private:
  uint32_t limit_ = DefaultLimit;
  uint32_t used_ = 0;
  std::unordered_map<void*, uint32_t> blocks_;
};

}  // namespace pc
