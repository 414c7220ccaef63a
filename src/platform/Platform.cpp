/*
 * Wires one machine's services together, handing bios_ to each later member.
 */
#include "platform/Platform.h"

Platform::Platform(pc::Machine& machine)
    : machine_(machine),
      bios_(machine),
      dos_(machine, bios_),
      console_(machine, bios_),
      mouse_(bios_) {}
