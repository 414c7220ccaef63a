#pragma once
#include <cstdint>
#include <span>

#include "viewer/CellSource.h"
#include "viewer/PageSpan.h"

// Copies the shown cells of the span's rows from the source into `dest`,
// one row every `destColumns` cells. May let pc::RunTimeError through.
void CopyShownRows(CellSource& source, const PageSpan& span, std::span<uint8_t> dest,
                   uint16_t destColumns);

// The span's rows onto the first rows of `screen` (text video memory of 80
// columns) in one go. May let pc::RunTimeError through.
void PaintRowsAtOnce(CellSource& source, const PageSpan& span, std::span<uint8_t> screen);
// The same, and every row of `screen` below them black.
void PaintScreenAtOnce(CellSource& source, const PageSpan& span, std::span<uint8_t> screen);
