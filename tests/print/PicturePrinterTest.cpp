#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pc/VgaPalette.h"
#include "pixels/BitmapFont.h"
#include "print/PicturePrinter.h"
#include "print/PrintFiles.h"
#include "support/ScratchFolder.h"

namespace {

using print::PieceReader;

constexpr int GlyphHeight = 4;

// Every glyph's rows light different columns: its number, its number
// reversed, the rightmost column alone, and nothing; 512 of them, as an
// XBin font may bring.
pixels::BitmapFont Font() {
  std::vector<uint8_t> bits;
  for (int glyph = 0; glyph < 512; ++glyph) {
    const auto number = static_cast<uint8_t>(glyph);
    uint8_t reversed = 0;
    for (int bit = 0; bit < 8; ++bit)
      reversed |= static_cast<uint8_t>((number >> bit & 1) << (7 - bit));
    bits.insert(bits.end(), {number, reversed, 0x01, 0x00});
  }
  return pixels::BitmapFont(8, GlyphHeight, 512, bits);
}

// A piece of the given cells, width to a row, with the record's flags.
class FixedReader : public PieceReader {
 public:
  FixedReader(std::vector<uint8_t> cells, int width, Shape shape)
      : cells_(std::move(cells)), width_(width), shape_(shape) {}

  std::string Recognize(const std::string&, bool& isAnsi) override {
    isAnsi = true;
    return {};
  }
  std::string Interpret(const std::string&, Shape& shape, const RowSink& rows) override {
    shape = shape_;
    shape.Rows = static_cast<int32_t>(cells_.size() / 2 / static_cast<std::size_t>(width_));
    // A row at a time, as the cell file's blocks may end anywhere between rows.
    for (std::size_t at = 0; at < cells_.size(); at += 2 * static_cast<std::size_t>(width_))
      rows(std::span(cells_).subspan(at, 2 * static_cast<std::size_t>(width_)), width_);
    return {};
  }

 private:
  std::vector<uint8_t> cells_;
  int width_;
  Shape shape_;
};

struct Decoded {
  uint32_t Width = 0, Height = 0;
  bool Palette = false;
  int Colours = 0;
  std::vector<pc::Rgb> Pixels;
  pc::Rgb At(uint32_t x, uint32_t y) const { return Pixels[y * Width + x]; }
};

Decoded Decode(const std::string& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Decoded decoded;
  if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) return decoded;
  decoded.Width = image.width;
  decoded.Height = image.height;
  decoded.Palette = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
  decoded.Colours = static_cast<int>(image.colormap_entries);
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr);
  for (std::size_t at = 0; at + 2 < rgb.size(); at += 3)
    decoded.Pixels.push_back({rgb[at], rgb[at + 1], rgb[at + 2]});
  return decoded;
}

bool Same(pc::Rgb a, pc::Rgb b) { return a.R == b.R && a.G == b.G && a.B == b.B; }

struct Expected {
  int CellWidth = 8;
  bool Legacy = false;
  bool Bright = false;
};

// Every pixel of the picture against the glyph and colour it must show:
// the glyph's pixel, the ninth column as the VGA makes it, and each pixel
// row of a legacy picture from the font row 20/27 of its height up.
std::string Compare(const Decoded& picture, const std::vector<uint8_t>& cells, int width,
                    const pixels::BitmapFont& font, const Expected& expected) {
  const int rows = static_cast<int>(cells.size() / 2) / width;
  const uint32_t sourceHeight = static_cast<uint32_t>(rows * GlyphHeight);
  const uint32_t height = expected.Legacy ? sourceHeight * 27 / 20 : sourceHeight;
  if (picture.Width != static_cast<uint32_t>(width * expected.CellWidth) ||
      picture.Height != height)
    return "size " + std::to_string(picture.Width) + "x" + std::to_string(picture.Height);
  for (uint32_t y = 0; y < picture.Height; ++y) {
    // The source row whose span of output rows holds y.
    uint32_t source = expected.Legacy ? y * 20 / 27 : y;
    while (expected.Legacy && (source + 1) * 27 / 20 <= y) ++source;
    for (uint32_t x = 0; x < picture.Width; ++x) {
      const int column = static_cast<int>(x) / expected.CellWidth;
      const int inCell = static_cast<int>(x) % expected.CellWidth;
      const std::size_t cell =
          2 * (static_cast<std::size_t>(source / GlyphHeight) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(column));
      const uint8_t character = cells[cell], attribute = cells[cell + 1];
      const int glyphRow = static_cast<int>(source % GlyphHeight);
      const bool lit =
          inCell < 8 ? font.Lit(character, glyphRow, inCell)
                     : character >= 0xC0 && character <= 0xDF && font.Lit(character, glyphRow, 7);
      const int colour = lit ? attribute & 0x0F : attribute >> 4 & (expected.Bright ? 0x0F : 0x07);
      if (!Same(picture.At(x, y), pc::VgaPalette[static_cast<std::size_t>(colour)]))
        return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }
  }
  return {};
}

// Every character once, in colours that change from cell to cell, the
// blinking bit among them.
std::vector<uint8_t> EveryGlyph() {
  std::vector<uint8_t> cells;
  for (int character = 0; character < 256; ++character)
    cells.insert(cells.end(),
                 {static_cast<uint8_t>(character), static_cast<uint8_t>(character * 37 + 11)});
  return cells;
}

print::PictureChoices WithFont(const pixels::BitmapFont& font, int scale = 1) {
  print::PictureChoices choices;
  choices.Font = &font;
  choices.Scale = scale;
  return choices;
}

std::string Draw(PieceReader& reader, const print::PictureChoices& choices) {
  std::string png;
  print::OutputBuffer out([&](std::string_view bytes) { png += bytes; });
  EXPECT_EQ(print::PrintPicture("piece.ans", true, choices, reader, out), "");
  out.Flush();
  return png;
}

TEST(PicturePrinter, EachPixelIsItsGlyphInThePalette) {
  const pixels::BitmapFont font = Font();
  constexpr uint8_t Ice = 0x01, Nine = 0x04, Eight = 0x02, Legacy = 0x08, Square = 0x10;
  struct Case {
    const char* Name;
    uint8_t Flags;
    bool BrightFromReader;
    print::PictureChoices Choices;
    Expected Shows;
  };
  const Case cases[] = {
      {"no record: 8 pixels, square, blinking", 0, false, {}, {}},
      {"the record's 9 pixels", Nine, false, {}, {.CellWidth = 9}},
      {"the record's 8 pixels", Eight, false, {}, {}},
      {"the record's legacy aspect", Legacy, false, {}, {.Legacy = true}},
      {"the record's square aspect", Square, false, {}, {}},
      {"the record's iCE colours", Ice, false, {}, {.Bright = true}},
      {"the reading's bright backgrounds", 0, true, {}, {.Bright = true}},
      {"the options over the record",
       Nine | Legacy,
       false,
       {.LetterSpacing = 8, .Aspect = cli::AspectChoice::Square, .Ice = true},
       {.Bright = true}},
      {"the options without a record",
       0,
       false,
       {.LetterSpacing = 9, .Aspect = cli::AspectChoice::Legacy},
       {.CellWidth = 9, .Legacy = true}},
  };
  const std::vector<uint8_t> cells = EveryGlyph();
  constexpr int Width = 16;
  for (Case c : cases) {
    c.Choices.Font = &font;
    FixedReader reader(cells, Width,
                       {.BrightBackgrounds = c.BrightFromReader, .SauceFlags = c.Flags});
    const Decoded picture = Decode(Draw(reader, c.Choices));
    EXPECT_TRUE(picture.Palette) << c.Name;
    EXPECT_EQ(picture.Colours, 16) << c.Name;
    EXPECT_EQ(Compare(picture, cells, Width, font, c.Shows), "") << c.Name;
  }
}

TEST(PicturePrinter, ScaleMakesEachPixelASquare) {
  const pixels::BitmapFont font = Font();
  const std::vector<uint8_t> cells = {0xDB, 0x1F, 0x01, 0x4E};
  FixedReader reader(cells, 2, {});
  const Decoded once = Decode(Draw(reader, WithFont(font)));
  const Decoded thrice = Decode(Draw(reader, WithFont(font, 3)));
  ASSERT_EQ(thrice.Width, 3 * once.Width);
  ASSERT_EQ(thrice.Height, 3 * once.Height);
  for (uint32_t y = 0; y < thrice.Height; ++y)
    for (uint32_t x = 0; x < thrice.Width; ++x)
      ASSERT_TRUE(Same(thrice.At(x, y), once.At(x / 3, y / 3))) << x << "," << y;
}

TEST(PicturePrinter, APieceWithoutRowsIsOneBlankRow) {
  const pixels::BitmapFont font = Font();
  FixedReader reader({}, 80, {});
  const Decoded picture = Decode(Draw(reader, WithFont(font)));
  EXPECT_EQ(picture.Width, 640u);
  EXPECT_EQ(picture.Height, static_cast<uint32_t>(GlyphHeight));
}

// A text as the text view shows it: 80 cells a row, bright white on
// black, tabs to the next eighth column, a long line cut at the edge.
TEST(PicturePrinter, ATextIsTheTextViewsRows) {
  const pixels::BitmapFont font = Font();
  ScratchFolder folder;
  folder.Write("t.txt", "A\tB\r\n" + std::string(90, 'x') + "\nCD");
  std::vector<uint8_t> cells;
  for (const std::string& row : std::vector<std::string>{"A       B", std::string(80, 'x'), "CD"})
    for (std::size_t column = 0; column < 80; ++column)
      cells.insert(cells.end(),
                   {static_cast<uint8_t>(column < row.size() ? row[column] : ' '), 0x0F});
  FixedReader unused({}, 80, {});
  std::string png;
  print::OutputBuffer out([&](std::string_view bytes) { png += bytes; });
  ASSERT_EQ(print::PrintPicture(folder / "t.txt", false, WithFont(font), unused, out), "");
  out.Flush();
  EXPECT_EQ(Compare(Decode(png), cells, 80, font, {}), "");
}

}  // namespace
