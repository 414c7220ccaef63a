/*
 * Serves a code page request held in registers, translating between DOS numbers and CodePage
 * values around the video BIOS.
 */
#include "pc/CodePageSwitch.h"

namespace pc {

bool SwitchCodePage(VideoBios& video, Registers& regs) {
  constexpr uint16_t NotPrepared = 0x02;
  regs.Flags &= ~Registers::CarryFlag;
  if (regs.AL() == 0x01) {
    regs.BX = CodePageNumber(video.Characters());
    regs.DX = CodePageNumber(CodePage::Cp437);
    return false;
  }
  if (regs.AL() != 0x02) return false;
  const std::optional<CodePage> page = CodePageOfNumber(regs.BX);
  // A refused number leaves the screen's font untouched.
  if (!page) {
    regs.AX = NotPrepared;
    regs.Flags |= Registers::CarryFlag;
    return false;
  }
  video.LoadCodePage(*page);
  return true;
}

}  // namespace pc
