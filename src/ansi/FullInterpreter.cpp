#include "ansi/FullInterpreter.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "ansi/BinaryPicture.h"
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

// The bytes the interpreter gives a meaning; every other byte is a cell.
// Told apart by one lookup: most of a picture is short runs of text.
constexpr std::array<bool, 256> Ordinary = [] {
  std::array<bool, 256> ordinary{};
  ordinary.fill(true);
  for (const uint8_t b : {Tab, LineFeed, CarriageReturn, EndOfText, Escape}) ordinary[b] = false;
  return ordinary;
}();

// The end of the run of ordinary bytes from `from` on. Most runs of a
// picture end within a few bytes, and are read byte by byte; a longer one,
// a line of plain text mostly, goes on eight bytes at a time while none of
// them is below 20h, which every byte with a meaning is.
const uint8_t* EndOfRun(const uint8_t* from, const uint8_t* to) {
  const auto ordinary = [](uint8_t c) { return Ordinary[c]; };
  const uint8_t* const few = from + std::min<std::ptrdiff_t>(to - from, 8);
  from = std::find_if_not(from, few, ordinary);
  if (from != few) return from;
  constexpr uint64_t Ones = 0x0101010101010101, Highs = 0x8080808080808080;
  while (to - from >= 8) {
    uint64_t eight = 0;
    std::memcpy(&eight, from, sizeof eight);
    if (((eight - Ones * 0x20) & ~eight & Highs) != 0) break;  // a byte below 20h
    from += 8;
  }
  return std::find_if_not(from, to, ordinary);
}
static_assert(Tab < 0x20 && LineFeed < 0x20 && CarriageReturn < 0x20 && EndOfText < 0x20 &&
              Escape < 0x20);

// One conversion: the source, the canvas and the colours.
class FullConversion {
 public:
  FullConversion(SourceWindow& source, CellWriter& cells, const SauceHints& hints, int16_t viewMode,
                 bool extendedColors)
      : source_(source),
        cells_(cells),
        pen_(viewMode, extendedColors),
        canvas_(cells, hints.Width, pen_.ErasedAttribute(), GridCanvas::BudgetFor(hints.TextEnd)),
        end_(hints.TextEnd),
        brightBackgrounds_(hints.BrightBackgrounds) {}

  // Inlined where the conversion is made, which the compiler otherwise
  // declines once the colours are composed as they change: as a call of its
  // own it takes a few percent more steps a picture.
  [[gnu::always_inline]] void Run() {
    // The window's bytes from position heldFrom on, up to the end of the
    // text, held in locals from `held` to `stop`; the byte being handled is
    // at `at`. They are asked for again only once used up: nothing but a
    // sequence read on past them moves the window, and that uses them all.
    const uint8_t* held = nullptr;
    const uint8_t* at = nullptr;
    const uint8_t* stop = nullptr;
    int32_t heldFrom = 0;
    for (;;) {
      if (at == stop) {
        const int32_t pos = heldFrom + static_cast<int32_t>(at - held);
        if (pos >= end_) break;
        std::span<const uint8_t> bytes = source_.BytesFrom(pos);
        bytes = bytes.first(std::min<std::size_t>(bytes.size(), end_ - pos));
        if (bytes.empty()) break;  // the source shrank: the picture ends where its bytes end
        held = at = bytes.data();
        stop = held + bytes.size();
        heldFrom = pos;
      }
      const uint8_t b = *at;
      if (b == EndOfText) break;
      // Only the steps that write cells can exhaust the canvas or fill the
      // file: the others go straight on to the next byte.
      switch (b) {
        case Tab: {
          // The next stop, or the end of the row in a picture whose width
          // is no multiple of the stops.
          const int32_t column = canvas_.Column();
          canvas_.WriteBlanks(std::min(TabWidth - column % TabWidth, canvas_.Width() - column),
                              Attribute());
          ++at;
          break;
        }
        case LineFeed: canvas_.BreakLine(), ++at; continue;
        case CarriageReturn:
          // Most often a line ends in both: taken in one step.
          if (stop - at > 1 && at[1] == LineFeed) {
            canvas_.BreakLine(), at += 2;
          } else {
            canvas_.MoveTo(canvas_.Row(), 0), ++at;
          }
          continue;
        case Escape: {
          EscapeSequence seq;
          if (const int32_t length = ReadPlainControlSequence({at, stop}, seq); length != 0) {
            at += length;
          } else {
            const int32_t pos = heldFrom + static_cast<int32_t>(at - held);
            const int32_t next = ReadEscapeSequence(source_, pos, end_, {at, stop}, seq);
            if (next - heldFrom < stop - held) {
              at = held + (next - heldFrom);
            } else {
              held = at = stop = nullptr, heldFrom = next;
            }
            if (!ActOnOtherForms(seq)) continue;
          }
          if (!ActOnControl(seq)) continue;
          break;
        }
        default: {
          // A run of ordinary bytes becomes cells in one go: mostly put
          // into the cell run as its end is found; one that reaches the end
          // of its row, or finds no room in the run, found first and
          // written after.
          const auto ends = [](uint8_t c) { return !Ordinary[c]; };
          if (const std::ptrdiff_t n = canvas_.WriteUntil(at, stop, Attribute(), ends); n > 0) {
            at += n;
          } else {
            const uint8_t* const to = EndOfRun(at, stop);
            canvas_.Write({at, to}, Attribute());
            at = to;
          }
          break;
        }
      }
      if (canvas_.Exhausted() || cells_.EndsPictureAt(canvas_.End(), source_)) break;
    }
    canvas_.Complete();
  }

  // A picture that reached the cell file's bound ends there.
  int32_t CellCount() const { return std::min(canvas_.End(), cells_.Limit()); }
  // The picture asks for bright backgrounds, as it stands at its end.
  bool BrightBackgrounds() const { return brightBackgrounds_; }

 private:
  uint8_t Attribute() const { return pen_.Attribute(); }
  uint8_t Erased() const { return pen_.ErasedAttribute(); }

  // Acts on a sequence other than a control sequence without a private
  // marker, none of which writes cells; true when it is one after all.
  bool ActOnOtherForms(const EscapeSequence& seq) {
    switch (seq.Type) {
      case EscapeSequence::SaveCursor: canvas_.SaveCursor(); return false;
      case EscapeSequence::RestoreCursor: canvas_.RestoreCursor(); return false;
      case EscapeSequence::Dropped: return false;
      case EscapeSequence::Control: break;
    }
    if (seq.Private != 0) {
      // Only the switch between blinking and bright backgrounds matters
      // to a picture.
      if (seq.Private == '?' && seq.Count == 1 && seq.Values[0] == 33) {
        if (seq.Final == 'h') brightBackgrounds_ = true;
        if (seq.Final == 'l') brightBackgrounds_ = false;
      }
      return false;
    }
    return true;
  }

  // A control sequence without a private marker, the form nearly every
  // sequence of a picture takes. True when it may have written cells: only
  // erasing does.
  bool ActOnControl(const EscapeSequence& seq) {
    // Renditions first, by a branch of their own: they are the most common
    // by far, and a jump through a table of every final byte is seldom
    // foreseen by the processor.
    if (seq.Final == 'm') {
      pen_.Select(seq);
      return false;
    }
    // The rest by comparisons too, in the order pictures use them most.
    const uint8_t final = seq.Final;
    const auto count = [&seq] { return std::max(seq.Param(0, 1), 1); };
    if (final == 's') {
      canvas_.SaveCursor();
    } else if (final == 'H' || final == 'f') {
      canvas_.MoveTo(std::max(seq.Param(0, 1), 1) - 1, std::max(seq.Param(1, 1), 1) - 1);
    } else if (final == 'C') {
      canvas_.MoveBy(0, count());
    } else if (final == 'u') {
      canvas_.RestoreCursor();
    } else if (final == 'B') {
      canvas_.MoveBy(count(), 0);
    } else if (final == 'K') {
      canvas_.EraseInRow(seq.Param(0, 0), Erased());
      return true;
    } else if (final == 'D') {
      canvas_.MoveBy(0, -count());
    } else if (final == 'A') {
      canvas_.MoveBy(-count(), 0);
    } else if (final == 'J') {
      canvas_.EraseInCanvas(seq.Param(0, 0), Erased());
      return true;
    } else if (final == 't') {
      pen_.SelectTrueColour(seq);
    }
    return false;
  }

  SourceWindow& source_;
  CellWriter& cells_;
  Rendition pen_;  // before the canvas, which takes its first erased attribute
  GridCanvas canvas_;
  int32_t end_;
  bool brightBackgrounds_;
};

Conversion ConvertPicture(SourceWindow& source, CellWriter& cells, const SauceHints& hints,
                          int16_t viewMode, bool extendedColors) {
  FullConversion conversion(source, cells, hints, viewMode, extendedColors);
  conversion.Run();
  return {.Converted = true,
          .CellCount = conversion.CellCount(),
          .LineWidth = hints.Width,
          .BrightBackgrounds = conversion.BrightBackgrounds(),
          .Palette = {}};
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
  CellWriter cells(dos_);
  if (!cells.Create(cellFile, width)) {
    source.Close();
    return {};
  }
  if (format != PictureFormat::Ansi) {
    ShowCellsWritten(source, cells, hints.BrightBackgrounds);
    Conversion result =
        CopyBinaryPicture(source, format, hints, cells, settings.ViewMode, settings.ExtendedColors);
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
  Conversion result = ConvertPicture(source, cells, hints, settings.ViewMode, extended);
  if (settings.ViewMode == ViewerSettings::Grayscale && !settings.ExtendedColors &&
      result.BrightBackgrounds != extended) {
    cells.EmptyFile();
    result = ConvertPicture(source, cells, hints, settings.ViewMode, result.BrightBackgrounds);
  }
  cells.Finish(source);
  return result;
}
