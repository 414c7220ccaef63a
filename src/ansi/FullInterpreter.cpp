#include "ansi/FullInterpreter.h"

#include <algorithm>

#include "ansi/CellWriter.h"
#include "ansi/EscapeSequence.h"
#include "ansi/GridCanvas.h"
#include "ansi/Rendition.h"
#include "ansi/SauceHints.h"
#include "ansi/SourceWindow.h"

namespace {

constexpr uint8_t Tab = 9;
constexpr uint8_t LineFeed = 10;
constexpr uint8_t CarriageReturn = 13;
constexpr uint8_t EndOfText = 26;  // Ctrl-Z: what follows is no longer the picture
constexpr uint8_t Escape = 27;
constexpr int32_t TabWidth = 8;
// How many cells a picture may write: enough for a whole screen redrawn a
// few times over for every byte of it, and a canvas of some size whatever
// its length.
constexpr int64_t CellsPerByte = 4096;
constexpr int64_t CellsOfAnyPicture = 1 << 20;

// The bytes the interpreter gives a meaning; every other byte is a cell.
// They are all control codes, which most bytes of a picture are not.
constexpr auto IsOrdinary = [](uint8_t b) {
  return b >= ' ' ||
         (b != Tab && b != LineFeed && b != CarriageReturn && b != EndOfText && b != Escape);
};

// One conversion: the source, the canvas and the colours.
class FullConversion {
 public:
  FullConversion(SourceWindow& source, CellWriter& cells, const SauceHints& hints, int16_t viewMode,
                 bool extendedColors)
      : source_(source),
        cells_(cells),
        canvas_(cells, hints.Width, Rendition{}.ErasedAttribute(viewMode, extendedColors),
                CellsOfAnyPicture + CellsPerByte * hints.TextEnd),
        end_(hints.TextEnd),
        viewMode_(viewMode),
        extendedColors_(extendedColors) {
    BrightBackgrounds = hints.BrightBackgrounds;
    Recompose();
  }

  void Run() {
    // The bytes the window holds from pos on, up to the end of the text.
    // They are asked for again only once used up: nothing but a sequence
    // read on past them moves the window, and that uses them all.
    std::span<const uint8_t> held;
    for (int32_t pos = 0; pos < end_;) {
      if (held.empty()) {
        held = source_.BytesFrom(pos);
        held = held.first(std::min<std::size_t>(held.size(), end_ - pos));
        if (held.empty()) break;  // the source shrank: the picture ends where its bytes end
      }
      const int32_t from = pos;
      const uint8_t b = held.front();
      if (b == EndOfText) break;
      switch (b) {
        case Tab: {
          // The next stop, or the end of the row in a picture whose width
          // is no multiple of the stops.
          const int32_t column = canvas_.Column;
          canvas_.WriteBlanks(std::min(TabWidth - column % TabWidth, canvas_.Width - column),
                              Attribute());
          ++pos;
          break;
        }
        case LineFeed: canvas_.NextRow(), ++pos; break;
        case CarriageReturn:
          // Most often a line ends in both: taken in one step.
          if (held.size() > 1 && held[1] == LineFeed) {
            canvas_.NextRow(), pos += 2;
          } else {
            canvas_.MoveTo(canvas_.Row, 0), ++pos;
          }
          break;
        case Escape: {
          EscapeSequence seq;
          pos = ReadEscapeSequence(source_, pos, end_, held, seq);
          Act(seq);
          break;
        }
        default: {
          // A run of ordinary bytes becomes cells in one go.
          const auto text =
              held.first(std::find_if_not(held.begin(), held.end(), IsOrdinary) - held.begin());
          canvas_.Write(text, Attribute());
          pos += static_cast<int32_t>(text.size());
          break;
        }
      }
      const auto used = static_cast<std::size_t>(pos - from);
      held = used < held.size() ? held.subspan(used) : std::span<const uint8_t>{};
      if (canvas_.Exhausted || cells_.Ends(canvas_.End(), source_)) break;
    }
    canvas_.Complete();
  }

  // A picture that reached the cell file's bound ends there.
  int32_t CellCount() const { return std::min(canvas_.End(), cells_.Limit()); }
  bool BrightBackgrounds = false;

 private:
  // Composed once per change of colours rather than once per run of text.
  uint8_t Attribute() const { return attr_; }
  void Recompose() { attr_ = pen_.Attribute(viewMode_, extendedColors_); }
  uint8_t Erased() const { return pen_.ErasedAttribute(viewMode_, extendedColors_); }

  void Act(const EscapeSequence& seq) {
    switch (seq.Type) {
      case EscapeSequence::SaveCursor: canvas_.SaveCursor(); return;
      case EscapeSequence::RestoreCursor: canvas_.RestoreCursor(); return;
      case EscapeSequence::Dropped: return;
      case EscapeSequence::Control: break;
    }
    if (seq.Private != 0) {
      // Only the switch between blinking and bright backgrounds matters
      // to a picture.
      if (seq.Private == '?' && seq.Count == 1 && seq.Values[0] == 33) {
        if (seq.Final == 'h') BrightBackgrounds = true;
        if (seq.Final == 'l') BrightBackgrounds = false;
      }
      return;
    }
    const int32_t n = std::max(seq.Param(0, 1), 1);
    switch (seq.Final) {
      case 'A': canvas_.MoveBy(-n, 0); break;
      case 'B': canvas_.MoveBy(n, 0); break;
      case 'C': canvas_.MoveBy(0, n); break;
      case 'D': canvas_.MoveBy(0, -n); break;
      case 'H':
      case 'f':
        canvas_.MoveTo(std::max(seq.Param(0, 1), 1) - 1, std::max(seq.Param(1, 1), 1) - 1);
        break;
      case 's': canvas_.SaveCursor(); break;
      case 'u': canvas_.RestoreCursor(); break;
      case 'J': canvas_.EraseInCanvas(seq.Param(0, 0), Erased()); break;
      case 'K': canvas_.EraseInRow(seq.Param(0, 0), Erased()); break;
      case 'm': pen_.Select(seq), Recompose(); break;
      case 't': pen_.SelectTrueColour(seq), Recompose(); break;
    }
  }

  SourceWindow& source_;
  CellWriter& cells_;
  GridCanvas canvas_;
  Rendition pen_;
  int32_t end_;
  int16_t viewMode_;
  bool extendedColors_;
  uint8_t attr_ = 0;
};

Conversion ConvertPicture(SourceWindow& source, CellWriter& cells, const SauceHints& hints,
                          int16_t viewMode, bool extendedColors) {
  FullConversion conversion(source, cells, hints, viewMode, extendedColors);
  conversion.Run();
  return {.Converted = true,
          .CellCount = conversion.CellCount(),
          .LineWidth = hints.Width,
          .BrightBackgrounds = conversion.BrightBackgrounds};
}

}  // namespace

Conversion FullInterpreter::ConvertAnsi(std::string_view sourcePath, const ViewerSettings& settings,
                                        std::string_view cellFile) {
  // The reads and writes are not tested one by one: a failure stays pending
  // until the end, where it stops the program.
  dos::TestedIo tested;
  SourceWindow source(readBuffer_, readBufferSize_, readBufferBase_, StopAsked);
  if (!source.Open(sourcePath)) return {};
  const SauceHints hints = ReadSauceHints(source);
  CellWriter cells;
  if (!cells.Create(cellFile, hints.Width)) {
    source.Close();
    return {};
  }
  // A piece in bright backgrounds is composed as with extended colours on,
  // whatever the menu says. Only the grey view composes bit 7 by that
  // setting, and whether a piece ends in bright backgrounds is known only at
  // its end: the grey view of a piece that switched converts once more, as
  // the piece turned out to ask.
  const bool extended = settings.ExtendedColors || hints.BrightBackgrounds;
  Conversion result = ConvertPicture(source, cells, hints, settings.ViewMode, extended);
  if (settings.ViewMode == ViewerSettings::Grayscale && !settings.ExtendedColors &&
      result.BrightBackgrounds != extended) {
    cells.Empty();
    result = ConvertPicture(source, cells, hints, settings.ViewMode, result.BrightBackgrounds);
  }
  cells.Finish(source, dos::IOResult());
  return result;
}
