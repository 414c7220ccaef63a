/*
 * Carries register values into an interrupt service and its results back out. The 16-bit words are
 * the only storage: the byte accessors cut halves out of them or merge halves in, so a change
 * through either view shows in the other.
 */
#pragma once
#include <cstdint>

namespace pc {

// The register block of a software interrupt call: word registers with their
// byte halves, as a real-mode program loads them before INT n.
struct Registers {
  uint16_t AX = 0, BX = 0, CX = 0, DX = 0;
  uint16_t SI = 0, DI = 0, BP = 0, DS = 0, ES = 0;
  uint16_t Flags = 0;

  // Masks for Flags, at the bit positions the x86 flags register uses.
  static constexpr uint16_t CarryFlag = 0x0001;
  static constexpr uint16_t ZeroFlag = 0x0040;

  uint8_t AL() const { return Low(AX); }
  uint8_t AH() const { return High(AX); }
  uint8_t BL() const { return Low(BX); }
  uint8_t BH() const { return High(BX); }
  uint8_t CL() const { return Low(CX); }
  uint8_t CH() const { return High(CX); }
  uint8_t DL() const { return Low(DX); }
  uint8_t DH() const { return High(DX); }
  void SetAL(uint8_t v) { SetLow(AX, v); }
  void SetAH(uint8_t v) { SetHigh(AX, v); }
  void SetBL(uint8_t v) { SetLow(BX, v); }
  void SetBH(uint8_t v) { SetHigh(BX, v); }
  void SetCL(uint8_t v) { SetLow(CX, v); }
  void SetCH(uint8_t v) { SetHigh(CX, v); }
  void SetDL(uint8_t v) { SetLow(DX, v); }
  void SetDH(uint8_t v) { SetHigh(DX, v); }

 private:
  static uint8_t Low(uint16_t w) { return static_cast<uint8_t>(w & 0xFF); }
  static uint8_t High(uint16_t w) { return static_cast<uint8_t>(w >> 8); }
  static void SetLow(uint16_t& w, uint8_t v) { w = static_cast<uint16_t>((w & 0xFF00) | v); }
  static void SetHigh(uint16_t& w, uint8_t v) {
    // The other half is kept: with AX at 0x1234, SetAH(0x56) gives 0x5634.
    w = static_cast<uint16_t>((w & 0x00FF) | (v << 8));
  }
};

}  // namespace pc
