#pragma once
#include <cstdint>

#include "pc/Registers.h"

namespace pc {
class Machine;
}

// The program's way to the PC: software interrupts, I/O ports and real-mode
// memory of the machine it is given.
namespace bios {

using pc::Registers;

class Services {
 public:
  explicit Services(pc::Machine& machine) : machine_(machine) {}
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  void Intr(uint8_t vector, Registers& regs);
  uint8_t PortIn(uint16_t port);
  void PortOut(uint16_t port, uint8_t value);
  uint8_t* RealPtr(uint16_t segment, uint16_t offset);
  uint8_t MemB(uint16_t segment, uint16_t offset);
  uint16_t MemW(uint16_t segment, uint16_t offset);
  void SetMemB(uint16_t segment, uint16_t offset, uint8_t value);
  void SetMemW(uint16_t segment, uint16_t offset, uint16_t value);
  // Whether the keyboard tells when a key goes up; where it does not, each
  // press is followed by its release once the program has seen it.
  bool KeyReleasesReported();

 private:
  pc::Machine& machine_;
};

}  // namespace bios
