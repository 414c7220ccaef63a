#include "pc/CharacterGenerator.h"

#include <algorithm>
#include <cstring>

namespace pc {
namespace {

constexpr uint16_t AttributePort = 0x3C0, SequencerIndexPort = 0x3C4, SequencerDataPort = 0x3C5;
constexpr uint8_t ClockingMode = 0x01, CharacterMapSelect = 0x03;
constexpr uint8_t EightDotClock = 0x01;
constexpr uint8_t AttributeModeControl = 0x10, LineGraphicsEnable = 0x04;
constexpr uint8_t AttributeIndexBits = 0x1F;

}  // namespace

void CharacterGenerator::Reset() {
  for (Block& block : blocks_) block = {};
  plainMap_ = brightMap_ = 0;
  nineDots_ = false;
  lineGraphics_ = true;
  shown_.reset();
}

void CharacterGenerator::LoadGlyphs(const uint8_t* table, int count, int first, int block,
                                    int rows) {
  if (rows < 1 || rows > MostGlyphRows || first < 0 || first >= BlockGlyphs) return;
  Block& loaded = blocks_[static_cast<std::size_t>(block % Blocks)];
  // A block loaded for the first time, or in glyphs of another height,
  // keeps no rows of what it held: the rest of it is blank.
  if (loaded.Rows != rows) {
    loaded.Rows = rows;
    loaded.Bits.assign(static_cast<std::size_t>(BlockGlyphs * rows), 0);
  }
  const int glyphs = std::clamp(count, 0, BlockGlyphs - first);
  std::memcpy(loaded.Bits.data() + static_cast<std::size_t>(first * rows), table,
              static_cast<std::size_t>(glyphs * rows));
  Compose();
}

void CharacterGenerator::LoadRomGlyphs(int block) {
  blocks_[static_cast<std::size_t>(block % Blocks)] = {};
  Compose();
}

void CharacterGenerator::SelectMaps(uint8_t select) {
  brightMap_ = (select >> 2 & 3) | (select >> 3 & 4);
  plainMap_ = (select & 3) | (select >> 2 & 4);
  Compose();
}

void CharacterGenerator::WritePort(uint16_t port, uint8_t value) {
  switch (port) {
    case SequencerIndexPort: sequencerIndex_ = value; break;
    case SequencerDataPort:
      if (sequencerIndex_ == ClockingMode) nineDots_ = (value & EightDotClock) == 0;
      if (sequencerIndex_ == CharacterMapSelect) SelectMaps(value);
      break;
    case AttributePort:
      if (!attributeData_) attributeIndex_ = value & AttributeIndexBits;
      else if (attributeIndex_ == AttributeModeControl)
        lineGraphics_ = (value & LineGraphicsEnable) != 0;
      attributeData_ = !attributeData_;
      break;
    default: break;
  }
}

// The screen's glyphs as one table: the plain map's 256, then the bright
// map's where it is another block. The ROM's glyphs are the host's to draw,
// so they are drawn only while neither map shows loaded ones; a ROM block
// beside a loaded one shows blanks. Glyphs are as tall as the tallest
// loaded in the two.
void CharacterGenerator::Compose() {
  const Block& plain = blocks_[static_cast<std::size_t>(plainMap_)];
  const Block& bright = blocks_[static_cast<std::size_t>(brightMap_)];
  if (plain.Rows == 0 && bright.Rows == 0) {
    shown_.reset();
    return;
  }
  auto glyphs = std::make_shared<LoadedGlyphs>();
  glyphs->Height = std::max(plain.Rows, bright.Rows);
  glyphs->Glyphs = plainMap_ == brightMap_ ? BlockGlyphs : 2 * BlockGlyphs;
  glyphs->Bits.assign(static_cast<std::size_t>(glyphs->Glyphs * glyphs->Height), 0);
  const auto copy = [&](const Block& block, int firstGlyph) {
    for (int glyph = 0; block.Rows > 0 && glyph < BlockGlyphs; ++glyph)
      std::memcpy(
          glyphs->Bits.data() + static_cast<std::size_t>((firstGlyph + glyph) * glyphs->Height),
          block.Bits.data() + static_cast<std::size_t>(glyph * block.Rows),
          static_cast<std::size_t>(block.Rows));
  };
  copy(plain, 0);
  if (glyphs->Glyphs > BlockGlyphs) copy(bright, BlockGlyphs);
  shown_ = std::move(glyphs);
}

}  // namespace pc
