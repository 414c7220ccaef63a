#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "pc/Clock.h"
#include "pc/Host.h"
#include "pc/Registers.h"

namespace pc {

class Dos;
class Heap;

// The virtual PC the program runs on: 1 MiB of real-mode memory (text video
// RAM, BIOS data area), the BIOS video, keyboard and mouse services behind
// software interrupts, the I/O ports, the clock, and DOS with its heap.
// Exactly one machine is current at a time; the program reaches it through
// Machine::Current().
class Machine {
 public:
  Machine(Host& host, Clock& clock);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  static Machine& Current();

  // --- the program's side ---
  void Intr(uint8_t vector, Registers& regs);
  uint8_t In(uint16_t port);
  void Out(uint16_t port, uint8_t value);
  uint8_t* Linear(uint32_t address);  // into the 1 MiB
  uint8_t* Ptr(uint16_t segment, uint16_t offset) {
    return Linear((static_cast<uint32_t>(segment) << 4) + offset);
  }
  // Sleeps the given time; the screen is presented first.
  void Delay(uint64_t micros);
  void WriteStandardOutput(std::string_view text);
  Dos& dos();
  Heap& heap();
  Clock& clock();
  Host& host();

  // Shows the current screen on the host now (only what changed is sent).
  void Present();
  // The program did something other than poll for input (a DOS call, for
  // one): the next poll does not count as idle, and the host is heard now
  // and then, as a poll would hear it.
  void NoteActivity();

  static constexpr uint32_t MemorySize = 1u << 20;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace pc
