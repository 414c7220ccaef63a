#pragma once
#include <cstdint>
#include <optional>

#include "pc/BiosDataArea.h"

namespace pc {

// The BIOS type-ahead ring buffer, read and written where the BIOS keeps it:
// head and tail offsets at 0040:001A and 0040:001C into the ring bounded by
// 0040:0080 and 0040:0082. Head equal to tail is empty, so the ring holds one
// key fewer than it has words. The program may move head and tail itself (a
// flush copies head to tail); offsets that make no sense empty the ring
// rather than reach outside it.
class TypeAheadBuffer {
 public:
  explicit TypeAheadBuffer(BiosDataArea bda) : bda_(bda) {}

  // Sets the standard bounds and empties the ring, as at power-on.
  void Reset();
  // False when the ring is full and the key is dropped.
  bool Push(uint16_t key);
  std::optional<uint16_t> Peek();
  bool Full();
  std::optional<uint16_t> Pop();

 private:
  struct Bounds {
    uint16_t Start, End;
  };
  Bounds ValidBounds() const;
  // Head and tail, forced back to an empty ring when either is outside it.
  void Validate(const Bounds& b);
  static uint16_t Next(uint16_t offset, const Bounds& b);

  BiosDataArea bda_;
};

}  // namespace pc
