#pragma once
#include "platform/Bios.h"
#include "platform/Crt.h"
#include "platform/Dos.h"
#include "platform/MouseDriver.h"

namespace pc {
class Machine;
}

// The program's side of one machine: the BIOS services, the DOS runtime,
// the console and the mouse driver, made together in the order they need
// each other. The program owns one; each component is handed the services it
// uses.
class Platform {
 public:
  explicit Platform(pc::Machine& machine);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  pc::Machine& Machine() { return machine_; }
  bios::Services& Bios() { return bios_; }
  dos::Runtime& Dos() { return dos_; }
  crt::Console& Console() { return console_; }
  MouseDriver& Mouse() { return mouse_; }

 private:
  pc::Machine& machine_;
  bios::Services bios_;
  dos::Runtime dos_;
  crt::Console console_;
  MouseDriver mouse_;
};
