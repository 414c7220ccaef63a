#include "ansi/FullInterpreter.h"

#include <algorithm>

#include "ansi/BinaryPicture.h"
#include "ansi/FullConversion.h"
#include "ansi/FullPlayback.h"

namespace {

Conversion ConvertPicture(SourceWindow& source, CellWriter& cells, const SauceHints& hints,
                          int16_t viewMode, bool extendedColors, const PieceEncoding& encoding) {
  if (encoding.ReadsMore()) {
    return full_reading::ConvertPictureReadingMore(source, cells, hints, viewMode, extendedColors,
                                                   encoding);
  }
  return full_reading::ConvertPicture<false>(source, cells, hints, viewMode, extendedColors,
                                             encoding);
}

}  // namespace

Conversion FullInterpreter::ConvertAnsi(std::string_view sourcePath, const ViewerSettings& settings,
                                        std::string_view cellFile) {
  // The reads and writes are not tested one by one: a failure stays pending
  // until the end, where it stops the program.
  const dos::TestedIo tested(dos_);
  SourceWindow source(dos_, StopAsked());
  if (!source.Open(sourcePath)) return {};
  const SauceHints hints = ReadSauceHints(source);
  const PictureFormat format = FormatOfSource(source, hints, sourcePath);
  const int16_t width =
      format == PictureFormat::Ansi ? hints.Width : BinaryPictureWidth(source, format, hints);
  // The stop question and the look at the cells follow the conversion
  // through the piece; reading ahead for what the piece is written in is no
  // part of it, and asks neither.
  source.SetStopAsked({});
  const PieceEncoding encoding = ReadPieceEncoding(source, hints);
  source.SetStopAsked(StopAsked());
  CellWriter cells(dos_);
  if (!cells.Create(cellFile, width)) {
    source.Close();
    return {};
  }
  if (format != PictureFormat::Ansi) {
    ShowCellsWritten(source, cells, hints.BrightBackgrounds);
    Conversion result =
        CopyBinaryPicture(source, format, hints, cells, settings.ViewMode, settings.ExtendedColors);
    result.Characters = hints.Characters;
    result.LetterSpacing = hints.NinePixelColumns ? 9 : 8;
    cells.Finish(source);
    return result;
  }
  ShowCellsWritten(source, cells, hints.BrightBackgrounds);
  // A piece in bright backgrounds is composed as with extended colours on,
  // whatever the menu says. Only the grey view composes bit 7 by that
  // setting, and whether a piece ends in bright backgrounds is known only at
  // its end: the grey view of a piece that switched converts once more, as
  // the piece turned out to ask.
  const bool extended = settings.ExtendedColors || hints.BrightBackgrounds;
  Conversion result = ConvertPicture(source, cells, hints, settings.ViewMode, extended, encoding);
  if (settings.ViewMode == ViewerSettings::Grayscale && !settings.ExtendedColors &&
      result.BrightBackgrounds != extended) {
    cells.EmptyFile();
    result =
        ConvertPicture(source, cells, hints, settings.ViewMode, result.BrightBackgrounds, encoding);
  }
  // UTF-8 is read into the cells of code page 437, whatever font is named.
  if (!encoding.Utf8) result.Characters = hints.Characters;
  result.LetterSpacing = hints.NinePixelColumns ? 9 : 8;
  cells.Finish(source);
  return result;
}

std::unique_ptr<PiecePlayback> FullInterpreter::OpenPlayback(std::string_view sourcePath,
                                                             const ViewerSettings& settings,
                                                             int16_t columns, int16_t rows) {
  const dos::TestedIo tested(dos_);
  auto source = std::make_unique<SourceWindow>(dos_);
  if (!source->Open(sourcePath)) return nullptr;
  const SauceHints hints = ReadSauceHints(*source);
  if (FormatOfSource(*source, hints, sourcePath) != PictureFormat::Ansi) return nullptr;
  const PieceEncoding encoding = ReadPieceEncoding(*source, hints);
  // A read that failed leaves the piece to the conversion, which meets it.
  if (dos_.IOResult() != 0) return nullptr;
  return PlayFullReading(dos_, std::move(source), hints, encoding, settings,
                         std::min(columns, hints.Width), rows);
}
