/*
 * Draws pieces into PNG bytes with PrintPicture, decodes them with libpng and compares them,
 * mostly through Compare, which works out each expected pixel from the cells and the font. The
 * earlier tests feed cells through FixedReader, so that flags, aspect, scale and fonts can be set
 * without a real file. The later ones write crafted files to a scratch folder, read them with
 * ProgramReader and build the expected cells beside them. The made-up fonts give each glyph its
 * own pattern, so a mix-up of glyphs shows in the pixels.
 */
#include <png.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "ansi/FullInterpreter.h"
#include "pc/VgaPalette.h"
#include "pixels/BitmapFont.h"
#include "pixels/ConsoleFonts.h"
#include "print/PicturePrinter.h"
#include "print/PrintFiles.h"
#include "print/ProgramReader.h"
#include "support/BinaryArt.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

using print::PieceReader;

// As many rows as FontBits has patterns, so a glyph of this height shows each of them once.
constexpr int GlyphHeight = 4;

// Every glyph's rows light different columns, four rows over and over:
// its number, its number reversed, the rightmost column alone (with the
// leftmost in the second 256), and nothing; 512 of them, as an XBin font
// may bring.
std::vector<uint8_t> FontBits(int height, int glyphs) {
  std::vector<uint8_t> bits;
  for (int glyph = 0; glyph < glyphs; ++glyph) {
    // Only the low eight bits are kept, so glyphs 1 and 257 share this number and differ in the
    // third row alone, 0x01 against 0x81.
    const auto number = static_cast<uint8_t>(glyph);
    uint8_t reversed = 0;
    // Mirrors the byte, bit 0 going to bit 7: 0x0B becomes 0xD0.
    for (int bit = 0; bit < 8; ++bit)
      reversed |= static_cast<uint8_t>((number >> bit & 1) << (7 - bit));
    // The third row lights the rightmost column in every glyph, so a ninth column that repeats the
    // eighth can be told from a blank one.
    const std::array<uint8_t, 4> rows = {number, reversed,
                                         static_cast<uint8_t>(glyph >= 256 ? 0x81 : 0x01), 0x00};
    // A height that is no multiple of four ends within the pattern: 14 rows are three rounds and
    // the first two rows again.
    for (int row = 0; row < height; ++row) bits.push_back(rows[static_cast<std::size_t>(row % 4)]);
  }
  return bits;
}

pixels::BitmapFont Font(int height = GlyphHeight, int glyphs = 512) {
  return pixels::BitmapFont(8, height, glyphs, FontBits(height, glyphs));
}

// A piece of the given cells, width to a row, with the record's flags.
class FixedReader : public PieceReader {
 public:
  FixedReader(std::vector<uint8_t> cells, int width, Shape shape)
      : cells_(std::move(cells)), width_(width), shape_(shape) {}

  // Says yes to any path without opening it, so the name Draw passes needs no file behind it.
  std::string Recognize(const std::string&, bool& isAnsi) override {
    isAnsi = true;
    return {};
  }
  // The shape is complete before the first row goes out, because a PNG states its height ahead of
  // its pixels. Rows is computed from the cells, whatever the given shape holds: 512 bytes at
  // width 16 are 256 cells in 16 rows. With no cells Rows is 0 and the sink is never called.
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

// A PNG that cannot be opened leaves the sizes at 0, which then fail the comparison of sizes.
struct Decoded {
  uint32_t Width = 0, Height = 0;
  bool Palette = false;
  // The number of palette entries, of use only where Palette is set.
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
  // Must be read before the format is replaced below, since the same field then tells libpng what
  // to deliver.
  decoded.Palette = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
  decoded.Colours = static_cast<int>(image.colormap_entries);
  // libpng turns palette indices into colours on request, so both kinds of picture arrive as three
  // bytes a pixel. The row stride of 0 in the read below means rows without gaps.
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
  // Attribute bit 7 belongs to the background, giving sixteen of them; otherwise it is left out
  // and eight remain.
  bool Bright = false;
  bool HighGlyphs = false;  // attribute bit 3 picks the second 256 glyphs
  // Each cell's exact foreground and background in place of the palette's;
  // the cells past them light grey on black.
  const std::vector<std::pair<pc::Rgb, pc::Rgb>>* Exact = nullptr;
};

// Every pixel of the picture against the glyph and colour it must show:
// the glyph's pixel, the ninth column as the VGA makes it, and each pixel
// row of a legacy picture from the font row 20/27 of its height up.
std::string Compare(const Decoded& picture, const std::vector<uint8_t>& cells, int width,
                    const pixels::BitmapFont& font, const Expected& expected) {
  const int rows = static_cast<int>(cells.size() / 2) / width;
  const int glyphHeight = font.Height();
  const uint32_t sourceHeight = static_cast<uint32_t>(rows * glyphHeight);
  // Whole-number division drops the fraction: 16 rows of 4 pixels are 64 source rows and make 86
  // rows, not 86.4.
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
          static_cast<std::size_t>(source / static_cast<uint32_t>(glyphHeight)) *
              static_cast<std::size_t>(width) +
          static_cast<std::size_t>(column);
      const uint8_t character = cells[2 * cell], attribute = cells[2 * cell + 1];
      const int glyph = character + (expected.HighGlyphs && (attribute & 0x08) != 0 ? 256 : 0);
      const int glyphRow = static_cast<int>(source % static_cast<uint32_t>(glyphHeight));
      // The ninth column repeats the eighth pixel for the characters C0h to DFh, so that
      // line-drawing runs join up, and is background for the others. The range is tested on the
      // character byte, before the 256 is added for the second half of a font.
      const bool lit = inCell < 8
                           ? font.Lit(glyph, glyphRow, inCell)
                           : character >= 0xC0 && character <= 0xDF && font.Lit(glyph, glyphRow, 7);
      // Once bit 3 picks the glyph it no longer brightens the foreground: 0x0F is colour 7 from
      // the second 256 glyphs, not colour 15.
      const int foreground = attribute & (expected.HighGlyphs ? 0x07 : 0x0F);
      // An unlit pixel of attribute 0x9F is colour 9 with bright backgrounds and colour 1 without.
      const int colour = lit ? foreground : attribute >> 4 & (expected.Bright ? 0x0F : 0x07);
      pc::Rgb shown = pc::VgaPalette[static_cast<std::size_t>(colour)];
      if (expected.Exact) {
        const auto& exact = expected.Exact;
        const auto pair =
            cell < exact->size() ? (*exact)[cell] : std::pair{pc::VgaPalette[7], pc::VgaPalette[0]};
        shown = lit ? pair.first : pair.second;
      }
      if (!Same(picture.At(x, y), shown))
        return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }
  }
  return {};
}

// Every character once, in colours that change from cell to cell, the
// blinking bit among them.
std::vector<uint8_t> EveryGlyph() {
  std::vector<uint8_t> cells;
  // 37 is odd, so the 256 products differ in their low byte and each attribute value occurs
  // exactly once: character 0 has 0x0B, character 1 has 0x30.
  for (int character = 0; character < 256; ++character)
    cells.insert(cells.end(),
                 {static_cast<uint8_t>(character), static_cast<uint8_t>(character * 37 + 11)});
  return cells;
}

// The choices keep the address of the font, so the caller's font must live until the drawing is
// done.
print::PictureChoices WithFont(const pixels::BitmapFont& font, int scale = 1) {
  print::PictureChoices choices;
  choices.Font = &font;
  choices.Scale = scale;
  return choices;
}

std::string Draw(PieceReader& reader, const print::PictureChoices& choices) {
  std::string png;
  print::OutputBuffer out([&](std::string_view bytes) { png += bytes; });
  // A failed print is noted but does not stop the test; the bytes then decode to whatever they
  // hold, at worst a picture of size 0.
  EXPECT_EQ(print::PrintPicture("piece.ans", true, choices, reader, out), "");
  // Without this the last bytes of the picture could still sit in the buffer when png is returned.
  out.Flush();
  return png;
}

TEST(PicturePrinter, EachPixelIsItsGlyphInThePalette) {
  const pixels::BitmapFont font = Font();
  // Spacing and aspect have a bit for each answer, so a record that asks for 8 pixels or a square
  // aspect differs from one that says nothing, and both kinds are tried below.
  constexpr uint8_t Ice = 0x01, Nine = 0x04, Eight = 0x02, Legacy = 0x08, Square = 0x10;
  struct Case {
    const char* Name;
    uint8_t Flags;
    bool BrightFromReader;
    print::PictureChoices Choices;
    Expected Shows;
  };
  // The font is filled in by the loop, so empty choices here stand for no option given, and an
  // empty Expected for 8 pixels, square aspect and eight backgrounds.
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
  // Taken by value, since the font is set in the copy while the table is const.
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
  // Two cells of 8 by 4 pixels make a picture of 16 by 4, and of 48 by 12 at scale 3, where pixel
  // 5,7 has to match pixel 1,2 of the small one.
  const std::vector<uint8_t> cells = {0xDB, 0x1F, 0x01, 0x4E};
  FixedReader reader(cells, 2, {});
  const Decoded once = Decode(Draw(reader, WithFont(font)));
  const Decoded thrice = Decode(Draw(reader, WithFont(font, 3)));
  // The sizes are asserted first, so that the divided coordinates below stay inside the small
  // picture.
  ASSERT_EQ(thrice.Width, 3 * once.Width);
  ASSERT_EQ(thrice.Height, 3 * once.Height);
  for (uint32_t y = 0; y < thrice.Height; ++y)
    for (uint32_t x = 0; x < thrice.Width; ++x)
      ASSERT_TRUE(Same(thrice.At(x, y), once.At(x / 3, y / 3))) << x << "," << y;
}

TEST(PicturePrinter, APieceWithoutRowsIsOneBlankRow) {
  const pixels::BitmapFont font = Font();
  // The reader delivers no row and so never tells its width; the 640 pixels expected are 80
  // columns of 8 that the printer has to assume by itself.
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
  // The tab after A leads to column 8, hence seven blanks before B; ten of the 90 letters are cut
  // off, and the last line counts as a row although no line end follows it.
  folder.Write("t.txt", "A\tB\r\n" + std::string(90, 'x') + "\nCD");
  std::vector<uint8_t> cells;
  for (const std::string& row : std::vector<std::string>{"A       B", std::string(80, 'x'), "CD"})
    for (std::size_t column = 0; column < 80; ++column)
      cells.insert(cells.end(),
                   {static_cast<uint8_t>(column < row.size() ? row[column] : ' '), 0x0F});
  // Only fills the parameter: had its cells been drawn, the picture would be one blank row instead
  // of three rows of text.
  FixedReader unused({}, 80, {});
  std::string png;
  print::OutputBuffer out([&](std::string_view bytes) { png += bytes; });
  ASSERT_EQ(print::PrintPicture(folder / "t.txt", false, WithFont(font), unused, out), "");
  out.Flush();
  EXPECT_EQ(Compare(Decode(png), cells, 80, font, {}), "");
}

}  // namespace

namespace {

// A PSF1 font file of 256 of the test's glyphs.
std::string Psf1File(int height) {
  // The PSF1 header: two bytes of magic number, a mode of 0 for 256 glyphs without a Unicode
  // table, and the bytes in a glyph, which equal its height as a row is one byte.
  std::string bytes = {'\x36', '\x04', '\0', static_cast<char>(height)};
  for (const uint8_t bits : FontBits(height, 256)) bytes += static_cast<char>(bits);
  return bytes;
}

// A piece drawn in the font its record names (in its height), or in the
// glyphs it brings, which win over the record's; 512 of them take
// attribute bit 3 for the second 256, leaving eight foregrounds.
TEST(PicturePrinter, TheRecordsFontOrThePiecesOwn) {
  ScratchFolder fonts;
  // Both code pages of a size get the same glyphs, so the cases below tell the heights 14 and 8
  // apart, not the code pages.
  for (const char* size : {"8x14", "8x8"})
    for (const char* codePage : {"cp865-", "cp850-"})
      fonts.Write(std::string(codePage) + size + ".psf.gz",
                  Psf1File(std::string_view(size) == "8x8" ? 8 : 14));
  print::PictureChoices choices;
  // 16 rows high, a height none of the written files has, so a picture in it shows that the chosen
  // font was used.
  const pixels::BitmapFont vga = Font(16);
  choices.Font = &vga;
  choices.Fonts = std::make_shared<pixels::ConsoleFonts>(fonts.Path());
  // Looks up the expected font in the same collection the printer uses and copies it. If the
  // lookup gives no font, std::get throws and the test fails here instead of comparing with
  // nothing.
  const auto named = [&](const char* name, int height) {
    return *std::get<const pixels::BitmapFont*>(choices.Fonts->For(name, height));
  };
  // Heights of 6 and 5 occur in no other font of this test, so the size of the picture alone
  // betrays a wrong choice.
  const pixels::BitmapFont own512 = Font(6, 512), own256 = Font(5, 256);
  struct Case {
    const char* Name;
    const char* FontName;
    const pixels::BitmapFont* Own;
    pixels::BitmapFont Shows;
    bool HighGlyphs;
  };
  const Case cases[] = {
      {"no name: the chosen font", "", nullptr, vga, false},
      {"an EGA font", "IBM EGA", nullptr, named("IBM EGA", 14), false},
      {"a 50-row font", "IBM VGA50 437", nullptr, named("IBM VGA50", 8), false},
      {"a font of its own", "IBM EGA", &own256, own256, false},
      {"512 glyphs of its own", "", &own512, own512, true},
  };
  const std::vector<uint8_t> cells = EveryGlyph();
  constexpr int Width = 16;
  for (const Case& c : cases) {
    PieceReader::Shape shape{.BrightBackgrounds = true};
    shape.FontName = c.FontName;
    // Without a font of its own the shape leaves OwnFont unset, and the named or the chosen font
    // has to take effect.
    if (c.Own) shape.OwnFont = *c.Own;
    FixedReader reader(cells, Width, shape);
    const Decoded picture = Decode(Draw(reader, choices));
    EXPECT_EQ(Compare(picture, cells, Width, c.Shows, {.Bright = true, .HighGlyphs = c.HighGlyphs}),
              "")
        << c.Name;
  }
}

// A VGA DAC register holds six bits a channel, so the low two are dropped: 0xAA becomes 0x2A and
// 0x55 becomes 0x15. The reading has to widen them to the exact palette colours again for Compare
// to agree.
std::array<uint8_t, 3> SixBits(pc::Rgb colour) {
  return {static_cast<uint8_t>(colour.R >> 2), static_cast<uint8_t>(colour.G >> 2),
          static_cast<uint8_t>(colour.B >> 2)};
}

std::string Bytes(std::span<const uint8_t> bits) { return {bits.begin(), bits.end()}; }

// Files of the formats that bring their fonts, through the program's own
// reading: every pixel is the file's glyph in the PC's colours.
TEST(PicturePrinter, TheFormatsOwnFonts) {
  ScratchFolder folder(ScratchFolder::Entered);
  TestPc pc;
  FullInterpreter full(pc.Services.Dos());
  print::ProgramReader reader(pc.Services, ViewerSettings{}, full);
  std::vector<ArtCell> art;
  std::vector<uint8_t> cells;
  // Two rows of 80 cells, kept twice: as ArtCell for the file writers and as plain bytes for
  // Compare. The character steps by three and wraps past 255, so cell 86 holds character 2.
  for (int i = 0; i < 160; ++i) {
    const auto attribute = static_cast<uint8_t>(i * 37 + 11);
    art.push_back({static_cast<char>(i * 3), attribute});
    cells.insert(cells.end(), {static_cast<uint8_t>(i * 3), attribute});
  }
  // The first table has all 64 DAC registers, with those no text colour uses left black; the
  // second has just the sixteen colours in order.
  std::vector<std::array<uint8_t, 3>> dac(64), palette;
  for (std::size_t i = 0; i < 16; ++i) {
    // Text colours do not sit in the first sixteen registers one after another, so colour i goes
    // into the register the PC maps it to.
    dac[pc::TextColourDacRegisters[i]] = SixBits(pc::VgaPalette[i]);
    palette.push_back(SixBits(pc::VgaPalette[i]));
  }
  XBinWriter xbin(80, 2);
  xbin.FontHeight = 12;
  // With 512 glyphs attribute bit 3 selects the half of the font, which is why this file's case
  // sets HighGlyphs and the others do not.
  xbin.FontGlyphs = 512;
  xbin.NonBlink = true;
  xbin.Font = Bytes(FontBits(12, 512));
  xbin.Data = BinaryText(art);
  const std::string font16 = Bytes(FontBits(16, 256));
  struct Case {
    const char* File;
    std::string Bytes;
    pixels::BitmapFont Shows;
    bool HighGlyphs;
  };
  const Case cases[] = {
      {"piece.xb", xbin.Bytes(), Font(12, 512), true},
      {"piece.adf", ArtWorx(dac, art, font16), Font(16, 256), false},
      {"piece.idf", IceDraw(80, 2, BinaryText(art), palette, font16), Font(16, 256), false},
  };
  const pixels::BitmapFont vga = Font(16);
  for (const Case& c : cases) {
    folder.Write(c.File, c.Bytes);
    std::string png;
    print::OutputBuffer out([&](std::string_view bytes) { png += bytes; });
    ASSERT_EQ(print::PrintPicture(folder / c.File, true, WithFont(vga), reader, out), "");
    out.Flush();
    EXPECT_EQ(
        Compare(Decode(png), cells, 80, c.Shows, {.Bright = true, .HighGlyphs = c.HighGlyphs}), "")
        << c.File;
  }
}

// TundraDraw's colours exactly: a palette picture of them while they are
// 256 at most, an RGB one beyond.
TEST(PicturePrinter, TundraDrawsColoursExactly) {
  ScratchFolder folder(ScratchFolder::Entered);
  TestPc pc;
  FullInterpreter full(pc.Services.Dos());
  print::ProgramReader reader(pc.Services, ViewerSettings{}, full);
  const pixels::BitmapFont font = Font();
  // Each cell brings two colours that no other cell has: 40 cells make 80 and fit a palette, while
  // 200 make 400, past the 256 a PNG palette can hold.
  for (const auto& [cellCount, palette] : {std::pair{40, true}, {200, false}}) {
    std::string piece = tundra::Header();
    std::vector<uint8_t> cells;
    std::vector<std::pair<pc::Rgb, pc::Rgb>> exact;
    for (int i = 0; i < cellCount; ++i) {
      const auto level = static_cast<uint8_t>(i);
      const pc::Rgb fore{level, static_cast<uint8_t>(255 - level), 7};
      const pc::Rgb back{9, level, static_cast<uint8_t>(level / 2)};
      piece += tundra::Both(static_cast<char>('A' + i % 26), tundra::Rgb(fore.R, fore.G, fore.B),
                            tundra::Rgb(back.R, back.G, back.B));
      // The attribute is 0 because the pairs in exact decide the colours in its place.
      cells.insert(cells.end(), {static_cast<uint8_t>('A' + i % 26), 0});
      exact.emplace_back(fore, back);
    }
    // Fills up the last row, since the picture has whole rows of 80: 40 cells become one row and
    // 200 become three. The attributes are filled with the blank's value too, which does not
    // matter, as cells past the end of exact are compared as light grey on black.
    cells.resize(2 * 80 * static_cast<std::size_t>((cellCount + 79) / 80), ' ');
    folder.Write("piece.tnd", piece);
    std::string png;
    print::OutputBuffer out([&](std::string_view bytes) { png += bytes; });
    ASSERT_EQ(print::PrintPicture(folder / "piece.tnd", true, WithFont(font), reader, out), "");
    out.Flush();
    const Decoded picture = Decode(png);
    EXPECT_EQ(picture.Palette, palette) << cellCount;
    EXPECT_EQ(Compare(picture, cells, 80, font, {.Exact = &exact}), "") << cellCount;
  }
}

}  // namespace
