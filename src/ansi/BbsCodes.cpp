/*
 * Marks the bytes that can start a code in the chosen sets, so that reading turns other bytes away
 * with one lookup before any decoder runs.
 */
#include "ansi/BbsCodes.h"

#include "ansi/AvatarCode.h"
#include "ansi/BbsCodesFound.h"
#include "ansi/PcBoardCode.h"
#include "ansi/PipeCode.h"

BbsCodes::BbsCodes(uint8_t sets) : sets_(sets) {
  if ((sets & bbs::PcBoardCodes) != 0) starts_['@'] = true;
  if ((sets & bbs::PipeCodes) != 0) starts_['|'] = true;
  if ((sets & bbs::AvatarCodes) != 0) {
    for (const int c : {0x0C, int{AvatarCommand}, 0x19}) starts_[c] = true;
  }
}

BbsCode BbsCodes::Read(std::span<const uint8_t> bytes) const {
  if (bytes.empty() || !starts_[bytes[0]]) return {};
  switch (bytes[0]) {
    case '@': return ReadPcBoardCode(bytes);
    case '|': return ReadPipeCode(bytes);
    // Only Avatar's three starting bytes get here, as starts_ has stopped the rest.
    default: return ReadAvatarCode(bytes);
  }
}
