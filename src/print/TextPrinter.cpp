/*
 * Prints a plain text as UTF-8 glyphs or as character and attribute cells, both driven by one
 * TextLayout that carries column and line-end state from piece to piece. Finish must follow the
 * last Print, as it ends a line still open.
 */
#include "print/TextPrinter.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace print {
namespace {

constexpr std::size_t PieceSize = 4096;
constexpr std::size_t LongestGlyph = 3;
constexpr int RowCells = 80;
constexpr uint8_t TextAttribute = 0x0F;

}  // namespace

TextPrinter::TextPrinter(cli::OutputFormat format, OutputBuffer& out)
    : format_(format), out_(out) {}

void TextPrinter::Print(std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const std::span<const uint8_t> piece = bytes.first(std::min(bytes.size(), PieceSize));
    if (format_ == cli::OutputFormat::Utf8) {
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
  layout_.Feed(
      bytes,
      [&](uint8_t character) {
        // The layout's own column runs on past the cut; this one stops at 80, so EndCellRow then
        // adds nothing.
        if (cellColumn_ >= RowCells) return;
        const char cell[2] = {static_cast<char>(character), static_cast<char>(TextAttribute)};
        out_.Append(std::string_view(cell, 2));
        ++cellColumn_;
      },
      [&] { EndCellRow(); });
}

// The rest of the row cleared, as the view clears it.
void TextPrinter::EndCellRow() {
  for (; cellColumn_ < RowCells; ++cellColumn_) out_.Append(std::string_view(" \x0F", 2));
  cellColumn_ = 0;
}

void TextPrinter::Finish() {
  if (format_ == cli::OutputFormat::Utf8) {
    // One byte is enough: the layout ends at most one open line here.
    char* at = out_.Reserve(1);
    layout_.Finish([&] { *at++ = '\n'; });
    out_.Commit(at);
  } else {
    layout_.Finish([&] { EndCellRow(); });
  }
}

}  // namespace print
