#include <algorithm>
#include <array>

#include "ansi/ClassicConversion.h"
#include "ansi/ClassicInterpreter.h"
#include "ansi/SourceWindow.h"

namespace {

constexpr uint8_t Tab = 9;
constexpr uint8_t CarriageReturn = 13;
constexpr uint8_t EndOfText = 26;  // Ctrl-Z: what follows is no longer the picture
constexpr uint8_t Escape = 27;
constexpr int32_t TabWidth = 8;

// The bytes the interpreter gives a meaning; every other byte is a cell.
// All of them are control codes, so that most bytes take one comparison.
constexpr auto IsOrdinary = [](uint8_t b) {
  return b > Escape || (b != Tab && b != CarriageReturn && b != EndOfText && b != Escape);
};
static_assert(Tab < Escape && CarriageReturn < Escape && EndOfText < Escape);

// What each byte may be, looked up with one load where a chain of
// comparisons would take several: most of a picture is short runs of text
// and short sequences, scanned byte by byte.
enum ByteClass : uint8_t { Cell = 1, Parameter = 2, ActingFinal = 4 };
constexpr std::array<uint8_t, 256> ClassOf = [] {
  std::array<uint8_t, 256> classes{};
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<uint8_t>(b);
    classes[byte] = static_cast<uint8_t>((IsOrdinary(byte) ? Cell : 0) |
                                         (ClassicInterpreter::IsParameter(byte) ? Parameter : 0) |
                                         (ClassicInterpreter::Acts(byte) ? ActingFinal : 0));
  }
  return classes;
}();

}  // namespace

// Not converted when the source cannot be opened or the cell file cannot be
// made.
Conversion ClassicInterpreter::ConvertAnsi(std::string_view sourcePath,
                                           const ViewerSettings& settings,
                                           std::string_view cellFile) {
  // The reads and writes are not tested one by one: a failure stays pending
  // until the end, where it stops the program.
  const dos::TestedIo tested(dos_);
  SourceWindow source(dos_, StopAsked());
  if (!source.Open(sourcePath)) return {};
  sourceWindowSize_ = source.WindowSize();
  ClassicConversion conversion(dos_, settings, state_);
  if (!conversion.CreateCellFile(cellFile)) {
    source.Close();
    return {};
  }
  ShowCellsWritten(source, conversion.Cells(), false);
  return conversion.Run(source);
}

Conversion ClassicConversion::Run(SourceWindow& source) {
  // The window's bytes from position `seenFrom` on, held in locals: fetched
  // again only when the position leaves them, and after an escape sequence
  // that ran past them, which was read through the window and may have moved
  // it. The position only ever moves forward. The length is read at each
  // fetch, which is where it can change: a source that shrinks meanwhile ends
  // the picture where its bytes end.
  const uint8_t* seen = nullptr;
  std::size_t at = 0, seenSize = 0;  // the byte being handled is seen[at]
  int32_t seenFrom = 0;
  int32_t& pos = ansi_.SourcePos;
  for (;; ++at) {
    if (at >= seenSize) {
      pos = seenFrom + static_cast<int32_t>(at);
      if (pos >= source.Length()) break;
      const std::span<const uint8_t> bytes = source.BytesFrom(pos);
      if (bytes.empty()) break;  // the source shrank below the position
      seen = bytes.data();
      seenSize = bytes.size();
      seenFrom = pos;
      at = 0;
    }
    const uint8_t b = seen[at];
    if (b == EndOfText) break;
    switch (b) {
      case Tab: PutCells(' ', TabWidth - (CursorColumn() - 1) % TabWidth); break;
      case CarriageReturn: {
        // The byte after it, normally a line feed, is skipped unread.
        ++at;
        const int32_t restOfLine = LineWidth - CursorColumn() + 1;
        if (ansi_.CursorPos == ansi_.EndPos) {
          PutBlanks(restOfLine);
        } else {
          MoveCursor(restOfLine);
        }
        break;
      }
      case Escape: {
        // Mostly the whole sequence lies in the bytes seen: its parameters
        // are passed over there, and read only when the final byte shows a
        // sequence that acts. One that runs past them is read through the
        // window.
        std::size_t final = at + 2;
        while (final < seenSize && (ClassOf[seen[final]] & Parameter) != 0) ++final;
        if (final < seenSize) {
          const uint8_t* const parameters = seen + at + 2;
          at = final;
          // One that does nothing leaves the cells as they were, and so
          // has nothing for the checks below to look at.
          if ((ClassOf[seen[final]] & ActingFinal) == 0) continue;
          InterpretSequence(seen[final], parameters, seen + final);
        } else {
          pos = seenFrom + static_cast<int32_t>(at);
          InterpretEscape(source);
          seenFrom = pos;
          at = seenSize = 0;
        }
        break;
      }
      default: {
        // A run of ordinary bytes becomes cells in one go, all in the same
        // colours, exactly as byte by byte: mostly straight into the cell
        // run as the run's end is found; where the run has no room for it,
        // found first and put in after.
        const auto ends = [](uint8_t c) { return (ClassOf[c] & Cell) == 0; };
        const uint8_t* const from = seen + at;
        const uint8_t* const end = seen + seenSize;
        std::ptrdiff_t n = cells_.PutUntil(ansi_.CursorPos, from, end, attribute_, ends);
        if (n > 0) {
          ansi_.CursorPos += static_cast<int32_t>(n);
          if (ansi_.CursorPos > ansi_.EndPos) ansi_.EndPos = ansi_.CursorPos;
        } else {
          const uint8_t* const to = std::find_if(from, end, ends);
          PutCells(std::span<const uint8_t>(from, to));
          n = to - from;
        }
        at += static_cast<std::size_t>(n) - 1;
        break;
      }
    }
    if (cells_.EndsPictureAt(ansi_.EndPos, source)) break;
  }
  // A picture that reached the cell file's bound ends there, on a whole line.
  ansi_.EndPos = std::min(ansi_.EndPos, cells_.Limit());
  ansi_.CursorPos = std::min(ansi_.CursorPos, ansi_.EndPos);
  CompleteLastLine();
  // The first failure, a write to a full disk or a short read, stops the
  // program.
  cells_.Finish(source);
  return {.Converted = true, .CellCount = ansi_.EndPos, .LineWidth = LineWidth, .Palette = {}};
}

// The last line is completed with blanks from the end of the cells, so that
// the cell count is a whole number of lines, even when the picture left the
// cursor somewhere behind the end: the pager shows whole lines only, and an
// incomplete last line would be lost.
void ClassicConversion::CompleteLastLine() {
  const int32_t column = ansi_.EndPos % LineWidth + 1;
  if (column == 1) return;
  ansi_.CursorPos = ansi_.EndPos;
  ansi_.Foreground = ansi_.Background = 0;
  PutBlanks(LineWidth - column + 1);
}
