/*
 * Passes interrupts, port accesses and real-mode memory accesses on to the one machine it holds by
 * reference. The byte and word helpers all reach memory through RealPtr, so they see the same
 * bytes as code using the pointer itself.
 */
#include "platform/Bios.h"

#include "pc/Machine.h"

namespace bios {

void Services::Intr(uint8_t vector, Registers& regs) { machine_.Intr(vector, regs); }
uint8_t Services::PortIn(uint16_t port) { return machine_.In(port); }
void Services::PortOut(uint16_t port, uint8_t value) { machine_.Out(port, value); }
uint8_t* Services::RealPtr(uint16_t segment, uint16_t offset) {
  return machine_.Ptr(segment, offset);
}
uint8_t Services::MemB(uint16_t segment, uint16_t offset) { return *RealPtr(segment, offset); }

// Words lie low byte first, whatever the host's own order: bytes 34h 12h read as 1234h.
uint16_t Services::MemW(uint16_t segment, uint16_t offset) {
  const uint8_t* p = RealPtr(segment, offset);
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

void Services::SetMemB(uint16_t segment, uint16_t offset, uint8_t value) {
  *RealPtr(segment, offset) = value;
}

void Services::SetMemW(uint16_t segment, uint16_t offset, uint16_t value) {
  uint8_t* p = RealPtr(segment, offset);
  p[0] = static_cast<uint8_t>(value & 0xFF);
  p[1] = static_cast<uint8_t>(value >> 8);
}

bool Services::KeyReleasesReported() { return machine_.host().ReportsReleases(); }

}  // namespace bios
