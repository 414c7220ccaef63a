#include <string>
#include <utility>

#include "pc/Heap.h"
#include "pc/Machine.h"
#include "pc/RunTimeError.h"
#include "platform/Dos.h"

// Heap blocks for the program, taken from the PC's heap.
namespace dos {
namespace {

constexpr int HeapOverflow = 203;

}  // namespace

pc::Heap& Runtime::TheHeap() { return machine_.heap(); }

uint32_t Runtime::MaxAvail() { return TheHeap().LargestFree(); }

HeapBlock::HeapBlock(Runtime& dos, uint16_t size) {
  if (size == 0) return;
  pc::Heap& heap = dos.TheHeap();
  data_ = static_cast<uint8_t*>(heap.Allocate(size));
  if (data_ == nullptr) {
    throw pc::RunTimeError(HeapOverflow, "out of memory (a block of " + std::to_string(size) +
                                             " bytes, " + std::to_string(dos.MaxAvail()) +
                                             " free)");
  }
  heap_ = &heap;
  size_ = size;
}

HeapBlock::HeapBlock(HeapBlock&& other) noexcept
    : heap_(std::exchange(other.heap_, nullptr)),
      data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)) {}

HeapBlock& HeapBlock::operator=(HeapBlock&& other) noexcept {
  if (this != &other) {
    Release();
    heap_ = std::exchange(other.heap_, nullptr);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

// The block goes back with the size it was taken with, so the heap always
// knows it.
void HeapBlock::Release() {
  if (data_ != nullptr) heap_->Release(data_, size_);
  heap_ = nullptr;
  data_ = nullptr;
  size_ = 0;
}

}  // namespace dos
