#include "print/TextPrinter.h"

#include <algorithm>

namespace print {
namespace {

constexpr std::size_t LongestGlyph = 3;
constexpr int RowCells = 80;
constexpr std::size_t CellBytes = 2;
constexpr uint8_t TextAttribute = 0x0F;
// Each piece is written into room reserved in the output for all it can
// make: as glyphs, up to a tab's eight glyphs a byte; as cells, up to a line
// end's row of blank cells a byte. Both fit the output's buffer.
constexpr std::size_t GlyphPieceSize = 4096;
constexpr std::size_t CellPieceSize = 1024;
static_assert(CellPieceSize * RowCells * CellBytes <= OutputBuffer::DefaultCapacity);

}  // namespace

TextPrinter::TextPrinter(cli::OutputFormat format, OutputBuffer& out)
    : format_(format), out_(out) {}

void TextPrinter::Print(std::span<const uint8_t> bytes) {
  const bool glyphs = format_ == cli::OutputFormat::Utf8;
  const std::size_t pieceSize = glyphs ? GlyphPieceSize : CellPieceSize;
  while (!bytes.empty()) {
    const std::span<const uint8_t> piece = bytes.first(std::min(bytes.size(), pieceSize));
    if (glyphs) {
      PrintGlyphs(piece);
    } else {
      PrintCells(piece);
    }
    bytes = bytes.subspan(piece.size());
  }
}

void TextPrinter::PrintGlyphs(std::span<const uint8_t> bytes) {
  // A tab at column 0 makes eight blanks, so a full piece reserves 4096 x 8 x 3 = 98304 bytes plus
  // slack.
  char* at =
      out_.Reserve(bytes.size() * TextLayout::MostCellsPerByte * LongestGlyph + GlyphTable::Slack);
  layout_.Feed(
      bytes, [&](uint8_t character) { at = glyphs_.Put(at, character); }, [&] { *at++ = '\n'; });
  out_.Commit(at);
}

void TextPrinter::PrintCells(std::span<const uint8_t> bytes) {
  char* at = out_.Reserve(bytes.size() * RowCells * CellBytes);
  layout_.Feed(
      bytes,
      [&](uint8_t character) {
        if (cellColumn_ >= RowCells) return;
        *at++ = static_cast<char>(character);
        *at++ = static_cast<char>(TextAttribute);
        ++cellColumn_;
      },
      [&] { at = EndCellRow(at); });
  out_.Commit(at);
}

// The rest of the row cleared, as the view clears it.
char* TextPrinter::EndCellRow(char* at) {
  for (; cellColumn_ < RowCells; ++cellColumn_) {
    *at++ = ' ';
    *at++ = static_cast<char>(TextAttribute);
  }
  cellColumn_ = 0;
  return at;
}

void TextPrinter::Finish() {
  const bool glyphs = format_ == cli::OutputFormat::Utf8;
  char* at = out_.Reserve(glyphs ? 1 : RowCells * CellBytes);
  layout_.Finish([&] {
    if (glyphs) *at++ = '\n';
    else at = EndCellRow(at);
  });
  out_.Commit(at);
}

}  // namespace print
