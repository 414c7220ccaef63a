#pragma once
#include <cstdint>
#include <string_view>

#include "pc/CodePage.h"

namespace host {

// The glyph a cell's character byte shows in the adapter's code page, as
// UTF-8 that takes exactly one terminal column: the code page's character,
// with the few that a terminal would not give a column of their own (the
// no-break space, the soft hyphen, the Arabic vowel marks) as the blank,
// hyphen or spacing form that looks the same.
std::string_view CellGlyph(pc::CodePage page, uint8_t character);

// 00h, the space and the code page's no-break space show nothing but their
// background.
inline bool ShowsNothing(pc::CodePage page, uint8_t character) {
  return character == 0x00 || character == 0x20 || pc::ToUnicode(page, character) == U'\u00A0';
}

}  // namespace host
