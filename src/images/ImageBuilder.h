#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "images/Cp437.h"

// Screen images written as pictures in source. An image is drawn as two
// layers of the same size: the glyphs, one code page 437 character per cell
// written as its Unicode glyph, and the paint, one letter per cell naming an
// ink (an attribute byte). A paint row of a single letter paints the whole
// row. Every mismatch (a row too short or too long, a glyph the code page
// lacks, a letter without an ink) stops the compilation.
//
//   constexpr std::string_view Glyphs[] = {"▄▄▄▄", "█OK█"};
//   constexpr std::string_view Paint[]  = {"m",    "mttm"};
//   constexpr Ink Inks[] = {{'m', 0x0D}, {'t', 0x5F}};
//   const ScreenImage<4, 2> Box = DrawImage<4>(Glyphs, Paint, Inks);
namespace images {

// Cells row by row, each the character byte then the attribute byte.
template <std::size_t Width, std::size_t Height>
using ScreenImage = std::array<uint8_t, Width * Height * 2>;

struct Ink {
  char Letter;
  uint8_t Attr;
};

template <std::size_t InkCount>
consteval uint8_t AttrOf(char letter, const Ink (&inks)[InkCount]) {
  for (const Ink& ink : inks)
    if (ink.Letter == letter) return ink.Attr;
  throw "a paint letter without an ink";
}

template <std::size_t Width, std::size_t Height, std::size_t InkCount>
consteval ScreenImage<Width, Height> DrawImage(const std::string_view (&glyphs)[Height],
                                               const std::string_view (&paint)[Height],
                                               const Ink (&inks)[InkCount]) {
  ScreenImage<Width, Height> image{};
  for (std::size_t row = 0; row < Height; ++row) {
    const std::string_view text = glyphs[row];
    const std::string_view colours = paint[row];
    if (colours.size() != 1 && colours.size() != Width) throw "a paint row of the wrong width";
    std::size_t at = 0;
    for (std::size_t column = 0; column < Width; ++column) {
      if (at >= text.size()) throw "a glyph row that is too short";
      const std::size_t cell = (row * Width + column) * 2;
      image[cell] = Cp437Byte(ReadGlyph(text, at));
      image[cell + 1] = AttrOf(colours.size() == 1 ? colours[0] : colours[column], inks);
    }
    if (at != text.size()) throw "a glyph row that is too long";
  }
  return image;
}

}  // namespace images
