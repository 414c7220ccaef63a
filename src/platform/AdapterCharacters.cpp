#include "platform/AdapterCharacters.h"

#include <algorithm>

#include "platform/Bios.h"

namespace adapter {
namespace {

// The BIOS reads a font from the PC's memory, and the program's own heap
// lies outside it: the table goes through conventional memory the program
// leaves unused otherwise.
constexpr uint16_t FontTableSegment = 0x7000;
constexpr int BlockGlyphs = 256, MostRows = 32;
// The character map select with attribute bit 3 on block 1, off on block 0.
constexpr uint8_t SecondBlockOnBitThree = 0x04;

void SelectMaps(bios::Services& bios, uint8_t select) {
  bios::Registers regs;
  regs.AX = 0x1103;
  regs.SetBL(select);
  bios.Intr(0x10, regs);
}

}  // namespace

void LoadGlyphs(bios::Services& bios, std::span<const uint8_t> bits, int glyphs, int height) {
  const int blocks = glyphs > BlockGlyphs ? 2 : 1;
  const auto blockBytes = static_cast<std::size_t>(BlockGlyphs * height);
  if (height < 1 || height > MostRows ||
      bits.size() < static_cast<std::size_t>(blocks) * blockBytes)
    return;
  for (int block = 0; block < blocks; ++block) {
    const auto from = bits.begin() + static_cast<std::ptrdiff_t>(block * blockBytes);
    std::copy(from, from + static_cast<std::ptrdiff_t>(blockBytes),
              bios.RealPtr(FontTableSegment, 0));
    // 1100h leaves the rows as the screen has them: a font of another
    // height changes the glyphs, not the page.
    bios::Registers regs;
    regs.AX = 0x1100;
    regs.ES = FontTableSegment;
    regs.BP = 0;
    regs.CX = BlockGlyphs;
    regs.DX = 0;
    regs.SetBL(static_cast<uint8_t>(block));
    regs.SetBH(static_cast<uint8_t>(height));
    bios.Intr(0x10, regs);
  }
  SelectMaps(bios, blocks == 2 ? SecondBlockOnBitThree : 0);
}

void ShowRomGlyphs(bios::Services& bios) { SelectMaps(bios, 0); }

void SetLetterSpacing(bios::Services& bios, int dots) {
  constexpr uint16_t SequencerIndex = 0x3C4, SequencerData = 0x3C5;
  constexpr uint8_t ClockingMode = 0x01, EightDots = 0x01;
  bios.PortOut(SequencerIndex, ClockingMode);
  bios.PortOut(SequencerData, dots == 9 ? 0 : EightDots);
}

}  // namespace adapter
