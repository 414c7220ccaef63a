#pragma once
#include <algorithm>
#include <array>
#include <cstring>

#include "ansi/BbsCodes.h"
#include "ansi/CellWriter.h"
#include "ansi/Cp437Cell.h"
#include "ansi/EscapeSequence.h"
#include "ansi/GridCanvas.h"
#include "ansi/Interpreter.h"
#include "ansi/PieceEncoding.h"
#include "ansi/Rendition.h"
#include "ansi/SauceHints.h"
#include "ansi/ScreenCanvas.h"
#include "ansi/SourceWindow.h"
#include "ansi/Utf8Text.h"
#include "pc/Utf8.h"

// The full interpreter's conversion of one picture, for its two files: the
// common one, and the one of the few pieces written in more than ANSI and
// code page 437, made apart so that it takes none of the room the compiler
// gives the common one to inline in (that costs several percent of speed).
namespace full_reading {

inline constexpr uint8_t Tab = 9;
inline constexpr uint8_t LineFeed = 10;
inline constexpr uint8_t CarriageReturn = 13;
inline constexpr uint8_t EndOfText = 26;  // Ctrl-Z: what follows is no longer the picture
inline constexpr uint8_t Escape = 27;
inline constexpr int32_t TabWidth = 8;

// The bytes the interpreter gives a meaning; every other byte is a cell.
// Told apart by one lookup: most of a picture is short runs of text.
inline constexpr std::array<bool, 256> Ordinary = [] {
  std::array<bool, 256> ordinary{};
  ordinary.fill(true);
  for (const uint8_t b : {Tab, LineFeed, CarriageReturn, EndOfText, Escape}) ordinary[b] = false;
  return ordinary;
}();

// The end of the run of ordinary bytes from `from` on. Most runs of a
// picture end within a few bytes, and are read byte by byte; a longer one,
// a line of plain text mostly, goes on eight bytes at a time while none of
// them is below 20h, which every byte with a meaning is.
inline const uint8_t* EndOfRun(const uint8_t* from, const uint8_t* to) {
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

// The most bytes a code of a bulletin board or a UTF-8 character takes.
inline constexpr std::size_t LongestCode =
    std::max<std::size_t>(BbsCode::MaxLength, utf8_text::MaxLength);

// One conversion: the source, the canvas and the colours. A piece written
// in the colour codes of bulletin boards or in UTF-8 is read by a conversion
// of its own, which gives more bytes a meaning: the pieces in neither lose
// nothing to them. The canvas is the cell file's grid, or the screen of a
// terminal the piece is played onto as its bytes arrive.
template <bool ReadsMore, class Canvas = GridCanvas>
class FullConversion {
 public:
  FullConversion(SourceWindow& source, typename Canvas::Target& target, const SauceHints& hints,
                 int16_t viewMode, bool extendedColors, const PieceEncoding& encoding)
      : codes_(encoding.BbsCodes),
        ordinary_(OrdinaryIn(encoding)),
        source_(source),
        pen_(viewMode, extendedColors),
        canvas_(CanvasOn(target, hints, pen_.ErasedAttribute())),
        end_(hints.TextEnd),
        brightBackgrounds_(hints.BrightBackgrounds) {}

  // Inlined where the conversion is made, which the compiler otherwise
  // declines once the colours are composed as they change: as a call of its
  // own it takes a few percent more steps a picture.
  [[gnu::always_inline]] void Run() {
    RunTo(end_);
    canvas_.Complete();
  }

  // Reads on from where the last call stopped up to byte `until`; a
  // sequence or code that starts before it is read whole. False once the
  // picture has ended.
  [[gnu::always_inline]] bool RunTo(int32_t until) {
    until = std::min(until, end_);  // the metadata record after the text is no part of the picture
    // The window's bytes from position heldFrom on, up to the end of the
    // text, held in locals from `held` to `stop`; the byte being handled is
    // at `at`. They are asked for again only once used up: nothing but a
    // sequence read on past them moves the window, and that uses them all.
    const uint8_t* held = nullptr;
    const uint8_t* at = nullptr;
    const uint8_t* stop = nullptr;
    int32_t heldFrom = next_;
    for (;;) {
      if (at == stop) {
        const int32_t pos = heldFrom + static_cast<int32_t>(at - held);
        if (pos >= until) {
          next_ = pos;
          if (pos < end_) return true;
          break;
        }
        std::span<const uint8_t> bytes = source_.BytesFrom(pos);
        bytes = bytes.first(std::min<std::size_t>(bytes.size(), until - pos));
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
          if constexpr (ReadsMore) {
            if (!ordinary_[b]) {
              const int32_t pos = heldFrom + static_cast<int32_t>(at - held);
              if (!ActOnCode(pos, held, at, stop, heldFrom)) continue;
              break;
            }
            if (inserting_) {
              const uint8_t* const to =
                  std::find_if(at + 1, stop, [this](uint8_t c) { return !IsOrdinary(c); });
              WriteText({at, to});
              at = to;
              break;
            }
          }
          // A run of ordinary bytes becomes cells in one go: mostly put
          // into the cell run as its end is found; one that reaches the end
          // of its row, or finds no room in the run, found first and
          // written after.
          const auto ends = [this](uint8_t c) { return !IsOrdinary(c); };
          if (const std::ptrdiff_t n = canvas_.WriteUntil(at, stop, Attribute(), ends); n > 0) {
            at += n;
          } else {
            const uint8_t* const to =
                ReadsMore ? std::find_if(at + 1, stop, ends) : EndOfRun(at, stop);
            canvas_.Write({at, to}, Attribute());
            at = to;
          }
          break;
        }
      }
      if (canvas_.EndsPictureAt(source_)) break;
    }
    next_ = end_;  // a call after the end finds nothing more
    return false;
  }

  // A picture that reached the cell file's bound ends there.
  int32_t CellCount() const { return canvas_.CellCount(); }
  // The picture asks for bright backgrounds, as it stands at its end.
  bool BrightBackgrounds() const { return brightBackgrounds_; }

 private:
  static GridCanvas CanvasOn(CellWriter& cells, const SauceHints& hints, uint8_t blank) {
    return {cells, hints.Width, blank, GridCanvas::BudgetFor(hints.TextEnd)};
  }
  static ScreenCanvas CanvasOn(TerminalScreen& screen, const SauceHints& hints, uint8_t blank) {
    return {screen, hints.Width, blank};
  }
  bool IsOrdinary(uint8_t c) const {
    if constexpr (ReadsMore) return ordinary_[c];
    return Ordinary[c];
  }
  std::array<bool, 256> OrdinaryIn(const PieceEncoding& encoding) const {
    std::array<bool, 256> ordinary = Ordinary;
    for (int c = 0; c < 256; ++c) {
      if (codes_.MayStart(static_cast<uint8_t>(c)) || (encoding.Utf8 && c >= 0x80)) {
        ordinary[c] = false;
      }
    }
    return ordinary;
  }
  uint8_t Attribute() const { return pen_.Attribute(); }

  // The code or UTF-8 character at `pos`, whose first byte is at `at`,
  // acted on, or that byte written as a character when it starts no code;
  // the held bytes are let go when it had to be read past them. True when
  // it may have written cells.
  bool ActOnCode(int32_t pos, const uint8_t*& held, const uint8_t*& at, const uint8_t*& stop,
                 int32_t& heldFrom) {
    std::array<uint8_t, LongestCode> near;
    std::span<const uint8_t> bytes{at, stop};
    const std::size_t longest =
        std::max<std::size_t>(codes_.LongestAt(bytes), utf8_text::MaxLength);
    if (bytes.size() < longest && pos + bytes.size() < static_cast<std::size_t>(end_)) {
      // Cut off by the end of the window, not of the text.
      const auto n = std::min<std::size_t>(longest, end_ - pos);
      for (std::size_t i = 0; i < n; ++i) near[i] = source_.ByteAt(pos + static_cast<int32_t>(i));
      bytes = std::span(near).first(n);
      held = at = stop = nullptr, heldFrom = pos;
    }
    int32_t length = 1;
    bool wrote = true;
    if (codes_.MayStart(bytes.front())) {
      const BbsCode code = codes_.Read(bytes);
      length = std::max(code.Length, 1);
      wrote = Act(code, bytes);
    } else {
      std::size_t next = 0;
      const int32_t character =
          pc::DecodeUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, next);
      // A byte that starts no sequence, past the start found UTF-8, is the
      // code page's own.
      const int32_t cell =
          character < 0 ? bytes.front() : Cp437CellFor(static_cast<char32_t>(character));
      if (cell >= 0) {
        const auto glyph = static_cast<uint8_t>(cell);
        WriteText({&glyph, 1});
      }
      length = static_cast<int32_t>(next);
    }
    if (held == nullptr) {
      heldFrom += length;
    } else {
      at += length;
    }
    return wrote;
  }

  // Text at the cursor, pushing the rest of its row right in insert mode.
  void WriteText(std::span<const uint8_t> text) {
    while (inserting_ && !text.empty() && !canvas_.Exhausted()) {
      const auto n = std::min<std::size_t>(text.size(), canvas_.Width() - canvas_.Column());
      canvas_.InsertCells(static_cast<int32_t>(n), Attribute());
      canvas_.Write(text.first(n), Attribute());
      text = text.subspan(n);
    }
    canvas_.Write(text, Attribute());
  }

  // The code `bytes` start with. True when it may have written cells.
  bool Act(const BbsCode& code, std::span<const uint8_t> bytes) {
    using enum BbsCode::Act;
    // Any other code ends the insert mode, as every Avatar command but the
    // repeats does; a code of another board's beside them ends it too.
    if (code.What != None && code.What != Repeat && code.What != RepeatPattern) inserting_ = false;
    switch (code.What) {
      case None: WriteText(bytes.first(1)); return true;
      case Colours: pen_.SelectPcColours(code.Value); return false;
      case Foreground:
        pen_.SelectPcColours(static_cast<uint8_t>((pen_.PcColours() & 0xF0) | code.Value));
        return false;
      case Background:
        pen_.SelectPcColours(static_cast<uint8_t>((pen_.PcColours() & 0x8F) | code.Value << 4));
        return false;
      case Blink: pen_.SelectPcColours(pen_.PcColours() | 0x80); return false;
      case SaveColours: savedColours_ = pen_.PcColours(); return false;
      case RestoreColours: pen_.SelectPcColours(savedColours_); return false;
      case ResetScreen: pen_.SelectPcColours(code.Value); [[fallthrough]];
      case ClearScreen: canvas_.EraseInCanvas(2, Erased()); return true;
      case EraseRowEnd: canvas_.EraseInRow(0, Erased()); return true;
      case ToColumn: canvas_.MoveTo(canvas_.Row(), code.Column); return false;
      case MoveTo: canvas_.MoveTo(code.Row, code.Column); return false;
      case MoveBy: canvas_.MoveBy(code.Row, code.Column); return false;
      case Repeat: {
        std::array<uint8_t, 256> run{};
        std::fill_n(run.begin(), code.Count, code.Value);
        WriteText(std::span(run).first(static_cast<std::size_t>(code.Count)));
        return true;
      }
      case RepeatPattern: {
        const auto pattern = bytes.subspan(BbsCode::PatternAt, code.Value);
        for (int32_t i = 0; i < code.Count && !canvas_.Exhausted(); ++i) WriteText(pattern);
        return true;
      }
      case InsertMode: inserting_ = true; return false;
      case ScrollUp:
      case ScrollDown:
        canvas_.ScrollArea(code.Row, code.Column, code.Rows, code.Columns,
                           code.What == ScrollUp ? code.Count : -code.Count, Erased());
        return true;
      case FillArea:
        pen_.SelectPcColours(code.Value);
        canvas_.FillArea(canvas_.Row(), canvas_.Column(), code.Rows, code.Columns, code.Character,
                         Attribute());
        return true;
      case DeleteCharacter: canvas_.DeleteCells(1, Erased()); return true;
    }
    return false;
  }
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

  const BbsCodes codes_;
  const std::array<bool, 256> ordinary_;  // with the bytes that start a code left out
  uint8_t savedColours_ = 0x07;
  bool inserting_ = false;  // Avatar's insert mode
  SourceWindow& source_;
  Rendition pen_;  // before the canvas, which takes its first erased attribute
  Canvas canvas_;
  int32_t end_;
  int32_t next_ = 0;  // where the next RunTo reads on
  bool brightBackgrounds_;
};

template <bool ReadsMore>
Conversion ConvertPicture(SourceWindow& source, CellWriter& cells, const SauceHints& hints,
                          int16_t viewMode, bool extendedColors, const PieceEncoding& encoding) {
  FullConversion<ReadsMore> conversion(source, cells, hints, viewMode, extendedColors, encoding);
  conversion.Run();
  return {.Converted = true,
          .CellCount = conversion.CellCount(),
          .LineWidth = hints.Width,
          .BrightBackgrounds = conversion.BrightBackgrounds(),
          .Palette = {}};
}

// ConvertPicture<true>, made in a file of its own.
Conversion ConvertPictureReadingMore(SourceWindow& source, CellWriter& cells,
                                     const SauceHints& hints, int16_t viewMode, bool extendedColors,
                                     const PieceEncoding& encoding);

}  // namespace full_reading
