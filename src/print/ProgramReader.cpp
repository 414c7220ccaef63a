/*
 * Answers for a host file, by way of the virtual PC, whether it is ANSI art and which cells it
 * makes. Both calls first turn the host path into a DOS path. Interpret has the interpreter put
 * its cells in a file on that PC, copies what is known of the piece into shape, then has SendCells
 * read the file back for the sink and delete it. Each conversion uses the same cell file name, so
 * one has to be read back before the next starts.
 */
#include "print/ProgramReader.h"

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "cli/Quoted.h"
#include "cli/StartPath.h"
#include "pc/Dos.h"
#include "pc/Machine.h"
#include "pc/RunTimeError.h"

namespace print {
namespace {

// Whole rows of cells are read back at a time, about this many bytes.
constexpr uint32_t CellBlockBytes = 1 << 20;
// The character generator holds glyphs of up to 32 rows; a taller one is a
// damaged header.
constexpr int MostGlyphRows = 32;

std::string CannotRead(const std::string& path, const std::string& why) {
  return "cannot read " + cli::Quoted(path) + ": " + why;
}

}  // namespace

std::string ProgramReader::DosPathOf(const std::string& hostPath) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(hostPath, error);
  // Only the folder is resolved; the last part of the path keeps the name it was given, even where
  // that is a link.
  const std::filesystem::path folder =
      std::filesystem::weakly_canonical(absolute.parent_path(), error);
  return machine_.dos().DosPathOfLoneFile((folder / absolute.filename()).string());
}

std::string ProgramReader::Recognize(const std::string& path, bool& isAnsi) {
  const cli::CheckedPath checked = cli::CheckPath(path);
  if (!checked.Error.empty()) return checked.Error;
  if (checked.Kind != cli::PathKind::File) return CannotRead(path, "a folder");
  const FileKind kind = recognition_.DetectAnsi(DosPathOf(path), interpreter_.ReadsText());
  if (kind == FileKind::Unreadable) return CannotRead(path, "refused");
  // Set only on success, so callers must look at the error text before they use it.
  isAnsi = kind == FileKind::AnsiArt;
  return {};
}

std::string ProgramReader::Interpret(const std::string& path, Shape& shape, const RowSink& rows) {
  try {
    const std::string dosPath = DosPathOf(path);
    Conversion conversion = interpreter_.ConvertAnsi(dosPath, settings_, CellFileName);
    if (!conversion.Converted) {
      // The interpreter's cell file needs a private folder with room somewhere.
      const std::string& problem = machine_.dos().PrivateFolder().Problem();
      return CannotRead(path, problem.empty() ? "refused" : problem);
    }
    shape.BrightBackgrounds = conversion.BrightBackgrounds || settings_.BrightBackgrounds();
    // 2,000 cells at width 80 make 25 rows; leftover cells short of a row are not counted, and the
    // test keeps a zero width out of the division.
    shape.Rows = conversion.LineWidth > 0 ? conversion.CellCount / conversion.LineWidth : 0;
    if (const std::optional<SauceDetails> sauce = recognition_.ReadSauce(dosPath)) {
      shape.SauceFlags = sauce->Flags;
      shape.FontName = sauce->FontName;
    }
    if (conversion.Palette) shape.Palette = *conversion.Palette;
    // A font with a height outside 1 to 32 is passed over: OwnFont stays empty and the piece still
    // prints.
    if (const std::optional<PieceFont>& font = conversion.Font;
        font && font->Height >= 1 && font->Height <= MostGlyphRows)
      shape.OwnFont.emplace(8, font->Height, font->Glyphs, font->Bits);
    if (conversion.Exact)
      shape.Exact = std::make_shared<ExactColours>(std::move(*conversion.Exact));
    shape.Characters = conversion.Characters;
    // All of shape has to be set by now, since the sink may read it on its first call, as PrintArt
    // does.
    const std::string error = SendCells(conversion.CellCount, conversion.LineWidth, rows);
    return error.empty() ? error : CannotRead(path, error);
  } catch (const pc::RunTimeError& e) {
    return CannotRead(path, e.what());
  }
}

// The cell file read back in blocks of whole rows, then erased.
std::string ProgramReader::SendCells(int32_t cellCount, int16_t lineWidth, const RowSink& rows) {
  pc::Dos& dos = machine_.dos();
  uint16_t handle = 0;
  if (dos.Open(CellFileName, pc::Dos::OpenRead, handle) != 0) return "no cells";
  const uint32_t rowBytes = 2u * static_cast<uint32_t>(lineWidth);
  // Sized to a multiple of the row so that no full block ends inside one: at width 80, 1,048,576 /
  // 160 gives 6,553 rows, or 1,048,480 bytes.
  std::vector<uint8_t> block(std::max(rowBytes, CellBlockBytes / rowBytes * rowBytes));
  uint32_t left = 2u * static_cast<uint32_t>(cellCount);
  std::string error;
  while (left > 0 && error.empty()) {
    uint32_t got = 0;
    const auto want = std::min<uint32_t>(left, static_cast<uint32_t>(block.size()));
    // Fewer bytes than asked for count as a failure too, which also ends the loop if the file is
    // shorter than cellCount promises.
    if (dos.Read(handle, block.data(), want, got) != 0 || got != want) {
      error = "the cells could not be read back";
    } else {
      // The span looks into block, which the next read overwrites, so the sink must use the rows
      // before it returns.
      rows(std::span(block).first(got), lineWidth);
      left -= got;
    }
  }
  dos.Close(handle);
  dos.Delete(CellFileName);
  return error;
}

}  // namespace print
