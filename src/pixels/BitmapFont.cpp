/*
 * Turns the bytes of a PSF file into a BitmapFont, or into nothing when they don't hold one.
 * ParsePsf tells the two formats apart by their magic and reads the sizes from the header; Glyphs
 * then checks those sizes against the data before it copies any glyph bits.
 */
#include "pixels/BitmapFont.h"

#include <algorithm>
#include <utility>

namespace pixels {
namespace {

constexpr uint8_t Psf1Magic[] = {0x36, 0x04};
constexpr uint8_t Psf2Magic[] = {0x72, 0xB5, 0x4A, 0x86};
constexpr uint8_t Psf1Has512 = 0x01;
constexpr std::size_t Psf1HeaderSize = 4, Psf2HeaderSize = 32;
// Larger glyphs than any console draws are a damaged header, not a font.
constexpr uint32_t LargestSide = 64, MostGlyphs = 65536;

// Reads without a bounds check: the caller makes sure that at + 3 lies within bytes.
uint32_t Le32(std::span<const uint8_t> bytes, std::size_t at) {
  return bytes[at] | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
         uint32_t{bytes[at + 3]} << 24;
}

bool Starts(std::span<const uint8_t> bytes, std::span<const uint8_t> magic) {
  return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

std::optional<BitmapFont> Glyphs(std::span<const uint8_t> bytes, std::size_t offset, uint32_t width,
                                 uint32_t height, uint32_t count) {
  // With offset no larger than the file, the subtraction below can't wrap.
  if (width == 0 || height == 0 || width > LargestSide || height > LargestSide || count == 0 ||
      count > MostGlyphs || offset > bytes.size())
    return std::nullopt;
  // Rows take whole bytes: 512 glyphs of 12x24 need 2 * 24 * 512 = 24576 bytes.
  const std::size_t size = std::size_t{(width + 7) / 8} * height * count;
  if (bytes.size() - offset < size) return std::nullopt;
  const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(offset);
  return BitmapFont(static_cast<int>(width), static_cast<int>(height), static_cast<int>(count),
                    std::vector<uint8_t>(first, first + static_cast<std::ptrdiff_t>(size)));
}

}  // namespace

// blank_ is one row of zeros, which Row gives for glyphs past the last; its size needs rowBytes_
// set first.
BitmapFont::BitmapFont(int width, int height, int glyphCount, std::vector<uint8_t> bits)
    : width_(width),
      height_(height),
      glyphCount_(glyphCount),
      rowBytes_((width + 7) / 8),
      bits_(std::move(bits)),
      blank_(static_cast<std::size_t>(rowBytes_)) {}

std::optional<BitmapFont> ParsePsf(std::span<const uint8_t> bytes) {
  if (Starts(bytes, Psf1Magic) && bytes.size() >= Psf1HeaderSize)
    return Glyphs(bytes, Psf1HeaderSize, 8, bytes[3], (bytes[2] & Psf1Has512) != 0 ? 512 : 256);
  if (Starts(bytes, Psf2Magic) && bytes.size() >= Psf2HeaderSize) {
    const uint32_t headerSize = Le32(bytes, 8), count = Le32(bytes, 16),
                   glyphSize = Le32(bytes, 20), height = Le32(bytes, 24), width = Le32(bytes, 28);
    // A damaged header can make this product wrap and still match, but Glyphs refuses sides over
    // 64.
    if (glyphSize != (width + 7) / 8 * height) return std::nullopt;
    return Glyphs(bytes, headerSize, width, height, count);
  }
  return std::nullopt;
}

}  // namespace pixels
