#pragma once
#include <cstdint>

// The cell a Unicode character of a UTF-8 piece becomes: its own glyph
// where code page 437 has it, else the nearest one (a letter without its
// accent, a straight quote for a curly one, a light line for a heavy one),
// else a visible '?'. -1 for the characters that take no cell: combining
// accents, zero-width spaces and joiners, the byte order mark.
int32_t Cp437CellFor(char32_t codePoint);
