/*
 * Instantiates the picture conversion with its template switch on, and is called when the piece's
 * encoding says it reads more.
 */
#include "ansi/FullConversion.h"

namespace full_reading {

Conversion ConvertPictureReadingMore(SourceWindow& source, CellWriter& cells,
                                     const SauceHints& hints, int16_t viewMode, bool extendedColors,
                                     const PieceEncoding& encoding) {
  return ConvertPicture<true>(source, cells, hints, viewMode, extendedColors, encoding);
}

}  // namespace full_reading
