/*
 * Keeps a ring of key words in the BIOS data area, where the program can change it too. Each
 * operation therefore works out the bounds and checks head and tail afresh before it uses them as
 * addresses; Push advances the tail and Pop the head.
 */
#include "pc/TypeAheadBuffer.h"

namespace pc {

using B = BiosDataArea;

void TypeAheadBuffer::Reset() {
  bda_.SetWord(B::BufferStart, B::BufferFirst);
  bda_.SetWord(B::BufferEnd, B::BufferLimit);
  bda_.SetWord(B::BufferHead, B::BufferFirst);
  bda_.SetWord(B::BufferTail, B::BufferFirst);
}

TypeAheadBuffer::Bounds TypeAheadBuffer::ValidBounds() const {
  const uint16_t start = bda_.Word(B::BufferStart);
  const uint16_t end = bda_.Word(B::BufferEnd);
  // The ring must lie in the data area's first 256 bytes and hold two words.
  if (start % 2 == 0 && end % 2 == 0 && start + 4 <= end && end <= 0x100) return {start, end};
  // Unusable bounds are only replaced for this call; the stored words stay as they are.
  return {B::BufferFirst, B::BufferLimit};
}

void TypeAheadBuffer::Validate(const Bounds& b) {
  auto inside = [&b](uint16_t offset) {
    return offset % 2 == 0 && offset >= b.Start && offset < b.End;
  };
  if (!inside(bda_.Word(B::BufferHead)) || !inside(bda_.Word(B::BufferTail))) {
    bda_.SetWord(B::BufferHead, b.Start);
    bda_.SetWord(B::BufferTail, b.Start);
  }
}

uint16_t TypeAheadBuffer::Next(uint16_t offset, const Bounds& b) {
  const uint16_t next = static_cast<uint16_t>(offset + 2);
  // Past the last word the offset wraps to the start of the ring.
  return next >= b.End ? b.Start : next;
}

bool TypeAheadBuffer::Push(uint16_t key) {
  const Bounds b = ValidBounds();
  // Full also repairs head and tail, so the tail must be read after it.
  if (Full()) return false;
  const uint16_t tail = bda_.Word(B::BufferTail);
  bda_.SetWord(tail, key);
  bda_.SetWord(B::BufferTail, Next(tail, b));
  return true;
}

bool TypeAheadBuffer::Full() {
  const Bounds b = ValidBounds();
  Validate(b);
  // One word stays unused to tell full from empty: 16 words hold 15 keys.
  return Next(bda_.Word(B::BufferTail), b) == bda_.Word(B::BufferHead);
}

std::optional<uint16_t> TypeAheadBuffer::Peek() {
  Validate(ValidBounds());
  const uint16_t head = bda_.Word(B::BufferHead);
  if (head == bda_.Word(B::BufferTail)) return std::nullopt;
  return bda_.Word(head);
}

std::optional<uint16_t> TypeAheadBuffer::Pop() {
  const Bounds b = ValidBounds();
  std::optional<uint16_t> key = Peek();
  // Peek has already validated the head that is advanced here.
  if (key) bda_.SetWord(B::BufferHead, Next(bda_.Word(B::BufferHead), b));
  return key;
}

}  // namespace pc
