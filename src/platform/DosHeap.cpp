#include <string>

#include "pc/Heap.h"
#include "pc/Machine.h"
#include "pc/RunTimeError.h"
#include "platform/Dos.h"

// Heap blocks for the program, taken from the PC's heap.
namespace dos {
namespace {

constexpr int HeapOverflow = 203, InvalidPointer = 204;

pc::Heap& TheHeap() { return pc::Machine::Current().heap(); }

}  // namespace

void* GetMem(uint16_t size) {
  if (size == 0) return nullptr;
  void* block = TheHeap().Allocate(size);
  if (block == nullptr) {
    throw pc::RunTimeError(HeapOverflow, "out of memory (a block of " + std::to_string(size) +
                                             " bytes, " + std::to_string(MaxAvail()) + " free)");
  }
  return block;
}

// A block given back with another size than it had, or twice, would
// corrupt a real heap; here it stops the program at the fault.
void FreeMem(void* block, uint16_t size) {
  if (!TheHeap().Release(block, size)) {
    throw pc::RunTimeError(InvalidPointer, std::string(pc::RunTimeErrorMeaning(InvalidPointer)) +
                                               " (" + std::to_string(size) + " bytes)");
  }
}

uint32_t MaxAvail() { return TheHeap().LargestFree(); }

}  // namespace dos
