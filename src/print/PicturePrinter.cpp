#include "print/PicturePrinter.h"

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/Quoted.h"
#include "pc/CodePage.h"
#include "pc/Cp437Glyphs.h"
#include "pixels/GlyphRenderer.h"
#include "pixels/PngWriter.h"
#include "print/ExactPicture.h"
#include "print/FileInPieces.h"
#include "print/TextLayout.h"
#include "print/TextPrinter.h"

namespace print {
namespace {

// The record's flags: bit 0 iCE colours, bits 1-2 the letter spacing and
// bits 3-4 the aspect ratio, each pair 0 for no preference.
constexpr uint8_t IceFlag = 0x01;
constexpr uint8_t SpacingBits = 0x06, NinePixels = 0x04;
constexpr uint8_t AspectBits = 0x18, LegacyAspect = 0x08;

// A piece with no rows is a blank row of the screen's width; a text's rows
// are as wide.
constexpr int ScreenWidth = 80;

// The piece's own sixteen colours, the PC's unless it brings a palette.
std::array<pixels::Rgb, 16> PaletteOf(const PieceReader::Shape& shape) {
  std::array<pixels::Rgb, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = {shape.Palette[i].R, shape.Palette[i].G, shape.Palette[i].B};
  return colours;
}

pixels::GlyphLayout LayoutOf(const PieceReader::Shape& shape, const PictureChoices& choices) {
  pixels::GlyphLayout layout;
  layout.LetterSpacing =
      choices.LetterSpacing.value_or((shape.SauceFlags & SpacingBits) == NinePixels ? 9 : 8);
  layout.LegacyAspect = choices.Aspect ? *choices.Aspect == cli::AspectChoice::Legacy
                                       : (shape.SauceFlags & AspectBits) == LegacyAspect;
  layout.Scale = choices.Scale;
  layout.BrightBackgrounds =
      choices.Ice || shape.BrightBackgrounds || (shape.SauceFlags & IceFlag) != 0;
  return layout;
}

// The font a piece is drawn in: its own, the one chosen, or the console
// font its record names in its code page's characters, the chosen 8x16 one
// when that cannot be read.
const pixels::BitmapFont& FontOf(const PieceReader::Shape& shape, const PictureChoices& choices) {
  if (shape.OwnFont) return *shape.OwnFont;
  if (choices.Fonts) {
    const pc::CodePage page = pc::CodePageFromFontName(shape.FontName);
    const auto named =
        choices.Fonts->For(shape.FontName, pixels::GlyphHeightOfFontName(shape.FontName),
                           {pc::CodePageCharacters(page), pc::Cp437Glyphs});
    if (const auto* font = std::get_if<const pixels::BitmapFont*>(&named)) return **font;
  }
  return *choices.Font;
}

// One piece's PNG, begun at its first row, when its width is known; the
// shape is the reader's, complete by then.
class Picture {
 public:
  Picture(PieceReader::Shape& shape, const PictureChoices& choices, OutputBuffer& out)
      : shape_(shape), choices_(choices), out_(out) {}

  void Draw(std::span<const uint8_t> rows, int width) {
    if (!writer_) Begin(width);
    const std::size_t rowBytes = 2 * static_cast<std::size_t>(width);
    for (std::size_t at = 0; at + rowBytes <= rows.size(); at += rowBytes) {
      const std::span<const uint8_t> row = rows.subspan(at, rowBytes);
      if (exact_) {
        exact_->DrawRow(row, *renderer_, *writer_);
      } else {
        renderer_->DrawRow(row,
                           [&](std::span<const uint8_t> pixels) { writer_->WriteRow(pixels); });
      }
    }
  }

  void Finish() {
    if (!writer_) {
      shape_.Rows = 1;
      const std::vector<uint8_t> blank(2 * ScreenWidth, 0);
      Draw(blank, ScreenWidth);
    }
    writer_->Finish();
  }

 private:
  void Begin(int width) {
    pixels::GlyphLayout layout = LayoutOf(shape_, choices_);
    layout.HighGlyphs = shape_.OwnFont && shape_.OwnFont->GlyphCount() > 256;
    renderer_.emplace(FontOf(shape_, choices_), layout);
    const auto pixelWidth = static_cast<uint32_t>(renderer_->PixelWidth(width));
    const auto pixelHeight = static_cast<uint32_t>(renderer_->PixelHeight(shape_.Rows));
    const auto deliver = [this](std::string_view bytes) { out_.Append(bytes); };
    if (shape_.Exact) {
      exact_.emplace(*shape_.Exact, renderer_->PixelWidth(1));
      writer_.emplace(pixelWidth, pixelHeight, exact_->Palette(), deliver);
    } else {
      writer_.emplace(pixelWidth, pixelHeight, PaletteOf(shape_), deliver);
    }
  }

  PieceReader::Shape& shape_;
  const PictureChoices& choices_;
  OutputBuffer& out_;
  std::optional<pixels::GlyphRenderer> renderer_;
  std::optional<ExactPicture> exact_;
  std::optional<pixels::PngWriter> writer_;
};

std::span<const uint8_t> BytesOf(std::string_view bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

std::string PrintText(const std::string& path, const PictureChoices& choices, OutputBuffer& out) {
  PieceReader::Shape shape;
  TextLayout counting;
  const auto countRow = [&] { ++shape.Rows; };
  std::string error = ReadInPieces(path, [&](std::span<const uint8_t> piece) {
    counting.Feed(
        piece, [](uint8_t) {}, countRow);
  });
  if (!error.empty()) return error;
  counting.Finish(countRow);
  Picture picture(shape, choices, out);
  // The text printer hands its cells on wherever its room ran out, a row
  // cut anywhere: the rest of a row waits here for the bytes that end it.
  std::string partRow;
  OutputBuffer cells([&](std::string_view bytes) {
    partRow.append(bytes);
    const std::size_t whole = partRow.size() - partRow.size() % (2 * ScreenWidth);
    picture.Draw(BytesOf(std::string_view(partRow).substr(0, whole)), ScreenWidth);
    partRow.erase(0, whole);
  });
  TextPrinter printer(cli::OutputFormat::Bin, cells);
  error = ReadInPieces(path, [&](std::span<const uint8_t> piece) { printer.Print(piece); });
  if (!error.empty()) return error;
  printer.Finish();
  cells.Flush();
  picture.Finish();
  return {};
}

std::string PrintArt(const std::string& path, const PictureChoices& choices, PieceReader& reader,
                     OutputBuffer& out) {
  PieceReader::Shape shape;
  Picture picture(shape, choices, out);
  std::string error = reader.Interpret(
      path, shape, [&](std::span<const uint8_t> rows, int width) { picture.Draw(rows, width); });
  if (error.empty()) picture.Finish();
  return error;
}

}  // namespace

std::string PrintPicture(const std::string& path, bool isAnsi, const PictureChoices& choices,
                         PieceReader& reader, OutputBuffer& out) {
  try {
    return isAnsi ? PrintArt(path, choices, reader, out) : PrintText(path, choices, out);
  } catch (const pixels::PngFailed& failure) {
    return "cannot draw " + cli::Quoted(path) + ": " + failure.what();
  }
}

}  // namespace print
