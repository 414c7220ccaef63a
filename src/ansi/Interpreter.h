#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "ansi/CellsSoFar.h"
#include "ansi/ExactColours.h"
#include "ansi/PieceFont.h"
#include "ansi/PiecePlayback.h"
#include "pc/CodePage.h"
#include "pc/VgaPalette.h"
#include "platform/ViewerSettings.h"

class CellWriter;
class SourceWindow;

// The cell file a conversion writes and the view reads and erases.
inline constexpr std::string_view CellFileName = "C:\\__ANSI__.TMP";

// What the view needs to know of a conversion.
struct Conversion {
  bool Converted = false;          // false: the source or the cell file could not be opened
  int32_t CellCount = 0;           // cells in the cell file, a whole number of lines
  int16_t LineWidth = 80;          // cells to a line of the cell file
  bool BrightBackgrounds = false;  // the piece asks for bit 7 as a bright background
  // The sixteen colours the piece brings with it, in place of the PC's.
  std::optional<std::array<pc::Rgb, 16>> Palette;
  // The glyphs the piece brings with it, in place of the PC's.
  std::optional<PieceFont> Font{};
  // The piece's colours beyond the sixteen of its attributes, exactly, where
  // it has more and the view mode leaves them as they are.
  std::optional<ExactColours> Exact{};
  // The code page whose characters the cells are, as the piece's font says.
  pc::CodePage Characters = pc::CodePage::Cp437;
  // Pixels a character column, 8 or 9 as the piece's record asks, where the
  // reading sets the adapter's characters for each piece (its font or the
  // ROM's, and this); none where it leaves them as the mode set has them.
  std::optional<int> LetterSpacing{};
};

// A reading of ANSI art: turns a source file into the cell file, 2-byte
// (character, attribute) records of LineWidth to a line. It needs nothing but
// the machine's DOS, so it runs without a screen as well as under the view.
class Interpreter {
 public:
  using StopQuestion = std::function<bool()>;
  using CellsLook = std::function<void(const CellsSoFar&)>;

  virtual ~Interpreter() = default;

  // Whether the reading shows the binary formats of art (BIN, XBin, ArtWorx, iCE Draw, TundraDraw)
  // as pictures; the others leave them to be paged as text.
  virtual bool ReadsBinaryArt() const { return false; }

  // A failed read or write stops the program with a run-time error, as every
  // file operation of the program does: a pc::RunTimeError is thrown, once
  // both files are closed. Whatever the stop question or the look at the
  // cells throws (a SignalReceived from the terminal they reach) goes
  // through as well. Either way the files are closed and the heap given back.
  virtual Conversion ConvertAnsi(std::string_view sourcePath, const ViewerSettings& settings,
                                 std::string_view cellFile) = 0;

  // The piece at `sourcePath` to be played byte by byte, before its
  // finished picture is shown, onto a screen of `columns` by `rows` (a
  // wider piece plays on its own width, and the screen keeps the columns it
  // has); none where the reading plays nothing (the classic one), the piece
  // is no stream of bytes to play (the binary formats) or it cannot be
  // opened. May stop the program with a run-time error, as a conversion's
  // start does.
  virtual std::unique_ptr<PiecePlayback> OpenPlayback(std::string_view /*sourcePath*/,
                                                      const ViewerSettings& /*settings*/,
                                                      int16_t /*columns*/, int16_t /*rows*/) {
    return nullptr;
  }

  // Whether the reading takes texts too, laid out as the PC's screen showed
  // them: then every file is a piece for it (see Recognizer::DetectAnsi).
  virtual bool ReadsText() const { return false; }

  // Asked each time the conversion reads on into its source; true ends the
  // picture where the bytes read so far end, as a source that ends there
  // would. Unset (the default, or an empty question), a conversion always
  // reads to the end.
  void SetStopAsked(StopQuestion stopAsked) { stopAsked_ = std::move(stopAsked); }

  // Shown the cells written so far each time the conversion reads on into
  // its source, just before the stop question is asked: the first page of a
  // long piece can be on the screen long before its end. Unset, a conversion
  // shows its cells to no one, at no cost at all.
  void SetCellsWritten(CellsLook cellsWritten) { cellsWritten_ = std::move(cellsWritten); }

 protected:
  const StopQuestion& StopAsked() const { return stopAsked_; }
  const CellsLook& CellsWritten() const { return cellsWritten_; }

  // From now on `source` shows the look what `cells` holds each time it
  // reads on, once the cell file is made; nothing changes while the look is
  // unset.
  void ShowCellsWritten(SourceWindow& source, CellWriter& cells, bool brightBackgrounds) const;

 private:
  StopQuestion stopAsked_;
  CellsLook cellsWritten_;
};
