#pragma once
#include <cstdint>

#include "platform/Bios.h"

// The mouse driver's five services, INT 33h functions 00h to 04h, sharing
// one register block, as the driver's callers keep it.
class MouseDriver {
 public:
  explicit MouseDriver(bios::Services& bios) : bios_(bios) {}
  MouseDriver(const MouseDriver&) = delete;
  MouseDriver& operator=(const MouseDriver&) = delete;

  void Reset();
  void Show();
  void Hide();
  void Read(int16_t& x, int16_t& y, uint16_t& buttons);
  void MoveTo(int16_t x, int16_t y);

 private:
  bios::Services& bios_;
  bios::Registers regs_;
};
