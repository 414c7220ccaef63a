#pragma once
#include <cstdint>
#include <span>

namespace bios {
class Services;
}

// How the adapter draws characters, set as a program sets it on a VGA:
// glyphs loaded through the video BIOS in place of the ROM's, and the
// character clock's 8 or 9 dots a column. A mode set puts back the ROM's
// glyphs and 8 dots.
namespace adapter {

// `glyphs` glyphs (256, or 512 that attribute bit 3 chooses between) of
// `height` rows, one byte a row; a table that is not whole is left alone.
void LoadGlyphs(bios::Services& bios, std::span<const uint8_t> bits, int glyphs, int height);
// Every cell in block 0's glyphs again, whatever attribute bit 3: on a
// screen whose block 0 has had the ROM's font loaded since LoadGlyphs (the
// 28-row screen keeps its mode, and with it the map select of before).
void ShowRomGlyphs(bios::Services& bios);
// 8 or 9 pixels a character column.
void SetLetterSpacing(bios::Services& bios, int dots);

}  // namespace adapter
