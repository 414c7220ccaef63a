#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace pc {

// The DOS heap: blocks of at most 65528 bytes, each released with the size
// it was allocated with. A DOS PC had some 600 KB of it; this one has what
// the host gives, so a folder of any size lists. Tests set a limit of their
// own to stand for a full heap.
//
// A little memory is set aside at the start. When the host refuses a block,
// that reserve is given back and becomes all the heap has left: the program
// sees a heap nearly full, stops growing what it was growing, and still has
// room to go on.
class Heap {
 public:
  static constexpr uint32_t MaxBlock = 65528;
  static constexpr uint64_t NoLimit = UINT64_MAX;
  static constexpr uint32_t ReserveSize = 1 << 20;
  using HostAllocation = void* (*)(std::size_t);  // malloc, or a test's stand-in

  explicit Heap(HostAllocation allocate = nullptr);
  ~Heap();  // blocks still held go back to the host
  Heap(const Heap&) = delete;
  Heap& operator=(const Heap&) = delete;

  void SetLimit(uint64_t bytes) { limit_ = bytes; }
  uint64_t Limit() const { return limit_; }
  uint64_t Used() const { return used_; }

  // nullptr when the block cannot be had (over MaxBlock, more than is free,
  // or refused by the host even from the reserve); a size of 0 gives
  // nullptr and takes nothing.
  void* Allocate(uint32_t size);
  // False when `block` is not a block of this heap of that size; nullptr
  // with size 0 is a release of nothing.
  bool Release(void* block, uint32_t size);
  // The largest block Allocate can give now, which may exceed MaxBlock
  // (counted in 32 bits, as a DOS program counts it).
  uint32_t LargestFree() const;

 private:
  HostAllocation allocate_;
  uint64_t limit_ = NoLimit;
  uint64_t used_ = 0;
  void* reserve_ = nullptr;
  std::unordered_map<void*, uint32_t> blocks_;
};

}  // namespace pc
