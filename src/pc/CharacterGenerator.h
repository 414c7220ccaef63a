#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "pc/LoadedGlyphs.h"

namespace pc {

// The VGA's character generator as a text mode uses it: eight blocks of
// font memory that start as the ROM's glyphs, the two blocks attribute
// bit 3 chooses between (the sequencer's character map select), the 8- or
// 9-dot character clock and whether the line-drawing characters C0h-DFh
// repeat their eighth column into the ninth. A mode set puts it all back.
class CharacterGenerator {
 public:
  static constexpr int Blocks = 8;
  static constexpr int BlockGlyphs = 256;
  static constexpr int MostGlyphRows = 32;  // a glyph's room in font memory

  CharacterGenerator() { Reset(); }

  // What a mode set leaves: the ROM's glyphs in every block, block 0 for
  // both maps, 8-dot characters (the pictures this PC has always shown),
  // line graphics on.
  void Reset();
  // Glyphs of rows bytes each from the table, into a block from a first
  // character on; what would run past the block is left out.
  void LoadGlyphs(const uint8_t* table, int count, int first, int block, int rows);
  // The ROM's glyphs back in a block.
  void LoadRomGlyphs(int block);
  // The sequencer's character map select: bits 5, 3, 2 the block of the
  // cells with attribute bit 3 set, bits 4, 1, 0 of the others.
  void SelectMaps(uint8_t select);

  // The VGA's registers at ports 3C0h (attribute controller, index then
  // data), 3C4h and 3C5h (sequencer index and data); a read of the input
  // status port sets the attribute controller to take an index again.
  void WritePort(uint16_t port, uint8_t value);
  void ResetAttributeFlipFlop() { attributeData_ = false; }

  // The loaded glyphs the screen shows; none while both maps show the ROM's.
  const std::shared_ptr<const LoadedGlyphs>& Shown() const { return shown_; }
  bool NineDotColumns() const { return nineDots_; }
  bool LineGraphics() const { return lineGraphics_; }

 private:
  struct Block {
    int Rows = 0;  // 0: the ROM's glyphs
    std::vector<uint8_t> Bits;
  };
  void Compose();

  std::array<Block, Blocks> blocks_;
  int plainMap_ = 0, brightMap_ = 0;  // attribute bit 3 clear, set
  bool nineDots_ = false;
  bool lineGraphics_ = true;
  uint8_t sequencerIndex_ = 0;
  uint8_t attributeIndex_ = 0;
  bool attributeData_ = false;
  std::shared_ptr<const LoadedGlyphs> shown_;
};

}  // namespace pc
