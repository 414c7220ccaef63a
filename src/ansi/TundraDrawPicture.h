#pragma once
#include <cstdint>

#include "ansi/Interpreter.h"
#include "ansi/SauceHints.h"

class CellWriter;
class SourceWindow;

// Draws a TundraDraw picture into `cells`, created at the record's width:
// characters written one after the other, moves to a row and column, and
// colours of 24 bits. The cells take the picture's first sixteen colours as
// its palette, exactly; any colour after those is shown as the nearest of
// them. Moves and their blanks are held to the canvas's budget.
// The picture never blinks: attribute bit 7 is always a bright background.
Conversion CopyTundraDraw(SourceWindow& source, const SauceHints& hints, CellWriter& cells,
                          int16_t viewMode);
