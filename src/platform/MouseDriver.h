#pragma once
#include <cstdint>

// The mouse driver's five services, INT 33h functions 00h to 04h, sharing
// one register block.
namespace mousedriver {

void MouseReset();
void MouseShow();
void MouseHide();
void MouseRead(int16_t& x, int16_t& y, uint16_t& buttons);
void MouseMoveTo(int16_t x, int16_t y);

}  // namespace mousedriver
