/*
 * Passes each call to whichever machine is current at that moment, so nothing is kept here between
 * calls; memory is reached through the pointer that machine gives for segment and offset.
 */
#include "platform/Bios.h"

#include "pc/Machine.h"

namespace bios {

void Intr(uint8_t vector, Registers& regs) { pc::Machine::Current().Intr(vector, regs); }
uint8_t PortIn(uint16_t port) { return pc::Machine::Current().In(port); }
void PortOut(uint16_t port, uint8_t value) { pc::Machine::Current().Out(port, value); }
uint8_t* RealPtr(uint16_t segment, uint16_t offset) {
  return pc::Machine::Current().Ptr(segment, offset);
}
uint8_t MemB(uint16_t segment, uint16_t offset) { return *RealPtr(segment, offset); }

uint16_t MemW(uint16_t segment, uint16_t offset) {
  const uint8_t* p = RealPtr(segment, offset);
  // Low byte first, whatever the host's own order: bytes 34h, 12h read as 1234h.
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

void SetMemB(uint16_t segment, uint16_t offset, uint8_t value) {
  *RealPtr(segment, offset) = value;
}

void SetMemW(uint16_t segment, uint16_t offset, uint16_t value) {
  uint8_t* p = RealPtr(segment, offset);
  p[0] = static_cast<uint8_t>(value & 0xFF);
  p[1] = static_cast<uint8_t>(value >> 8);
}

bool KeyReleasesReported() { return pc::Machine::Current().host().ReportsReleases(); }

}  // namespace bios
