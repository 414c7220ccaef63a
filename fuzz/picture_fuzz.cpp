// Arbitrary bytes as a picture: a console font and rows of cells drawn into
// a PNG. The first two bytes choose the layout (letter spacing, aspect,
// scale, bright backgrounds, the second 256 glyphs by attribute bit 3), a
// palette or an RGB picture, and the row's width; the next two the length
// of a PSF file that follows, which the font loader reads with its Unicode
// table (a file it refuses leaves an 8x16 font of the input's own bits);
// the rest are the cells. The PNG must decode to exactly the size the renderer announced,
// every pixel a palette colour.
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pc/VgaPalette.h"
#include "pixels/BitmapFont.h"
#include "pixels/GlyphRenderer.h"
#include "pixels/PngWriter.h"
#include "pixels/PsfUnicodeTable.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

// Pictures larger than this take the fuzzer's time, not its coverage.
constexpr std::size_t MostCells = 4096;
constexpr uint64_t MostPixels = 1 << 22;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::span<const uint8_t> input(data, size);
  const uint8_t choices = input[0];
  const int width = 1 + input[1] % 160;
  const std::size_t fontSize = std::min<std::size_t>(input[2] | input[3] << 8, size - 4);
  const std::span<const uint8_t> fontBytes = input.subspan(4, fontSize);
  std::span<const uint8_t> cells = input.subspan(4 + fontSize);
  cells = cells.first(std::min(cells.size(), MostCells * 2) / (2 * width) * (2 * width));

  std::optional<pixels::BitmapFont> font = pixels::ParsePsf(fontBytes);
  for (const auto& [character, glyph] : pixels::ParsePsfUnicodeTable(fontBytes))
    Require(font && glyph >= 0 && glyph < font->GlyphCount());
  if (!font) {
    std::vector<uint8_t> bits(256 * 16);
    for (std::size_t i = 0; i < bits.size(); ++i)
      bits[i] = fontBytes.empty() ? 0 : fontBytes[i % fontBytes.size()];
    font.emplace(8, 16, 256, std::move(bits));
  }
  if (static_cast<std::size_t>(font->Width()) * font->Height() > 64 * 64) return 0;
  const pixels::GlyphLayout layout = {
      .LetterSpacing = (choices & 1) != 0 ? 9 : 8,
      .LegacyAspect = (choices & 2) != 0,
      .Scale = 1 + (choices >> 2 & 1),
      .BrightBackgrounds = (choices & 8) != 0,
      .HighGlyphs = (choices & 16) != 0,
  };
  const bool rgb = (choices & 32) != 0;
  pixels::GlyphRenderer renderer(*font, layout);
  const int rows = static_cast<int>(cells.size() / (2 * static_cast<std::size_t>(width)));
  if (rows == 0) return 0;
  const auto pixelWidth = static_cast<uint32_t>(renderer.PixelWidth(width));
  const auto pixelHeight = static_cast<uint32_t>(renderer.PixelHeight(rows));
  if (uint64_t{pixelWidth} * pixelHeight > MostPixels) return 0;

  std::array<pixels::Rgb, 16> palette{};
  for (std::size_t i = 0; i < palette.size(); ++i)
    palette[i] = {pc::VgaPalette[i].R, pc::VgaPalette[i].G, pc::VgaPalette[i].B};
  std::string png;
  pixels::PngWriter writer(pixelWidth, pixelHeight,
                           rgb ? std::span<const pixels::Rgb>() : std::span(palette),
                           [&](std::string_view bytes) { png += bytes; });
  std::vector<uint8_t> primaries;
  uint32_t written = 0;
  for (int row = 0; row < rows; ++row)
    renderer.DrawRow(cells.subspan(2 * static_cast<std::size_t>(row * width),
                                   2 * static_cast<std::size_t>(width)),
                     [&](std::span<const uint8_t> pixels) {
                       Require(pixels.size() == pixelWidth);
                       for (const uint8_t pixel : pixels) Require(pixel < 16);
                       if (!rgb) {
                         writer.WriteRow(pixels);
                       } else {
                         primaries.clear();
                         for (const uint8_t pixel : pixels)
                           primaries.insert(primaries.end(),
                                            {palette[pixel].R, palette[pixel].G, palette[pixel].B});
                         writer.WriteRow(primaries);
                       }
                       ++written;
                     });
  Require(written == pixelHeight);
  writer.Finish();

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Require(png_image_begin_read_from_memory(&image, png.data(), png.size()) != 0);
  Require(image.width == pixelWidth && image.height == pixelHeight);
  png_image_free(&image);
  return 0;
}
